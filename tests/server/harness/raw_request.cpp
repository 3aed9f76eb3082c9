/*
 * Speaks HTTP over a bare socket, because the local end must be bound to a chosen source address
 * before connecting; a failure at any step yields status 0.
 */
#include "harness/raw_request.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server_testing {

int request_from(const std::string& source, int port, const std::string& request) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return 0;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  int status = 0;
  // The source port is left zero, so the kernel picks a free one.
  if (bind(sock, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
      connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
      write(sock, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
    char head[64] = {};
    // In "HTTP/1.1 200 OK" the code starts at offset 9, and atoi stops at the space after it.
    if (read(sock, head, sizeof head - 1) > 12) status = std::atoi(head + 9);
  }
  close(sock);
  return status;
}

}  // namespace server_testing
