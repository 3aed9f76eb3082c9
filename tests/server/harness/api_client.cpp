/*
 * Sends requests through one HTTP client and flattens each result into an Answer. A 201 from
 * sign_up stores the player and secret, and later signed requests build their Authorization header
 * from that pair.
 */
#include "harness/api_client.hpp"

namespace server_testing {

Answer ApiClient::answer(const httplib::Result& result) {
  Answer a;
  // A transport failure keeps the default status 0 and empty body, so callers check one field
  // either way.
  if (!result) return a;
  a.status = result->status;
  a.body = result->body;
  a.headers = result->headers;
  return a;
}

httplib::Headers ApiClient::auth() const {
  // Without an account no header is added, and the request goes out anonymous.
  if (player_.empty()) return {};
  return {{"Authorization", "Bearer " + player_ + ":" + secret_}};
}

Answer ApiClient::sign_up(const std::string& body) {
  Answer a = answer(http_.Post("/api/v1/players", body, "application/json"));
  const auto j = a.json();
  if (a.status == 201 && j.is_object()) {
    player_ = j["player"].get<std::string>();
    secret_ = j["secret"].get<std::string>();
  }
  return a;
}

Answer ApiClient::get(const std::string& path, bool signed_in) {
  return answer(signed_in ? http_.Get(path, auth()) : http_.Get(path));
}

Answer ApiClient::post(const std::string& path, const std::string& body, const std::string& type) {
  return answer(http_.Post(path, auth(), body, type));
}

Answer ApiClient::remove(const std::string& path) {
  return answer(http_.Delete(path, auth()));
}

}  // namespace server_testing
