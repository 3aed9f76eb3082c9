#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace server {

// Serves the browser build from `root` for every GET outside the API.
void install_site(httplib::Server& http, const std::filesystem::path& root);

// The JSON error body of any answer left without one (413, an unknown path), the security
// headers of every answer and a 500 for a handler that threw.
void install_common_answers(httplib::Server& http);

}  // namespace server
