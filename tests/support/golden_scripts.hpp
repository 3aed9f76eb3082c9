#pragma once

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace testing_support {

// The command-line arguments a recorded script names in its "# args: " line.
inline std::string args_of(const std::string& script) {
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# args: ", 0) == 0) return line.substr(8);
  }
  return {};
}

// What a shell command writes to its standard output.
inline std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 65536> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  ::pclose(pipe);
  return out;
}

}  // namespace testing_support
