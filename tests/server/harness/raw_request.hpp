#pragma once

#include <string>

namespace server_testing {

// One HTTP request sent from a loopback address of the caller's choosing (127.0.0.2, ...), as
// another machine's would arrive. Returns the status, 0 when nothing came back.
int request_from(const std::string& source, int port, const std::string& request);

}  // namespace server_testing
