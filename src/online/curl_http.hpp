#pragma once

#include <memory>
#include <string>

#include "online/http.hpp"

namespace online {

// Http over libcurl to one server address (already checked by server_url). Connections are kept
// between requests; a request that cannot connect within a few seconds answers status 0.
std::unique_ptr<Http> make_curl_http(const std::string& base_url);

}  // namespace online
