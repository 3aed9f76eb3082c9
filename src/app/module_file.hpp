#pragma once

#include <filesystem>
#include <string>

namespace app {

// What makes a module file unsafe to load, or empty when it is whole. The dynamic loader maps
// every part the file's headers describe; a part past the end of a file cut short (an interrupted
// copy or install) kills the program with a bus error on first touch instead of an error message.
// Files that are not the native kind of library are left to the loader, which says so itself.
std::string module_file_fault(const std::filesystem::path& path);

}  // namespace app
