#pragma once

#include <memory>
#include <string>

#include "online/http.hpp"

namespace online {

// AsyncHttp over the page's fetch, to the page's own origin (its policy lets it reach no other).
// A request that has no answer within a while answers status 0.
std::unique_ptr<AsyncHttp> make_fetch_http(const std::string& origin);

}  // namespace online
