#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Replaces a file whole, so that a reader (or a crash) sees the old file or the new one, never a
// part. A link at `path` that the user made is followed (to the end of a chain of links) and the
// file it leads to is replaced, the link staying; a link another user made is refused. The text
// goes to a temporary file of its own beside the file, every write is checked, the
// temporary is synced, renamed over the old file, and the folder synced. The new file keeps the
// old one's permissions; a file that is new gets what the umask allows of 0666. On any failure
// the old file stays as it was and the temporary is removed. Returns what went wrong, worded
// the same each time the same thing goes wrong.
std::optional<std::string> replace_file(const std::filesystem::path& path, const std::string& text);

// Removes the temporaries that replace_file left beside this file (beside the file a link leads
// to) when it was cut short (a kill,
// a power cut): regular files named NAME.XXXXXX, six letters or digits, and nothing else. Call it
// only while holding the lock every writer of the file holds, or a save in progress loses its
// temporary. What cannot be removed stays, silently: it harms nothing.
void remove_left_temporaries(const std::filesystem::path& path);

}  // namespace platform
