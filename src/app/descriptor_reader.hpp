#pragma once

#include <array>
#include <streambuf>

namespace app {

// Reads an open file descriptor (the script's standard input) with read(2). Unlike std::cin,
// which takes a failed read for the end of the input, a failed read throws
// std::ios_base::failure, as a file stream's buffer does, so a script cut short by an error is
// not run as if it were whole. A descriptor left non-blocking waits for its input.
class DescriptorReader : public std::streambuf {
 public:
  explicit DescriptorReader(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 4096> buffer_{};
};

}  // namespace app
