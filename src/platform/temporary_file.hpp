#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// The temporary a file is written to before it replaces the file: NAME.XXXXXX beside it, the
// six being letters and digits.
//
// Creates one exclusively (never another copy's file, never through a link planted at its name)
// with `mode` less the umask. Returns the open descriptor and sets `created`, or -1 and errno.
int create_temporary(const std::filesystem::path& file, mode_t mode,
                     std::filesystem::path& created);

bool is_temporary_of(const std::filesystem::path& file, const std::string& name);

}  // namespace platform
