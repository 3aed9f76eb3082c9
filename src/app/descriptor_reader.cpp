/*
 * Refills a stream buffer from a descriptor, retrying interrupted reads and sleeping in poll while
 * no input is ready.
 */
#include "app/descriptor_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ios>
#include <system_error>

namespace app {

DescriptorReader::int_type DescriptorReader::underflow() {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      // A short read ends the get area early, hiding stale bytes.
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(buffer_[0]);
    }
    if (got == 0) return traits_type::eof();
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd wait{fd_, POLLIN, 0};
      // Any other poll failure falls through, so the throw below carries poll's errno.
      if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
    }
    throw std::ios_base::failure("read error", std::error_code(errno, std::system_category()));
  }
}

}  // namespace app
