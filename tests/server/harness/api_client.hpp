/*
 * Gives tests an HTTP client that remembers one account. Requests return an Answer by value, so a
 * failed connection shows up as a status rather than an exception. The ticket and day helpers only
 * shape a body and go through post.
 */
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

namespace server_testing {

struct Answer {
  int status = 0;  // 0: no answer at all
  std::string body;
  httplib::Headers headers;
  // With exceptions off, an unparsable body gives a discarded value, for which is_object() is
  // false.
  nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// A player's side of the API: the account it signed up with and plain requests.
class ApiClient {
 public:
  explicit ApiClient(int port) : http_("127.0.0.1", port) {
    http_.set_read_timeout(60, 0);
    http_.set_keep_alive(true);
    // Small requests leave at once instead of being held back by Nagle's algorithm.
    http_.set_tcp_nodelay(true);
  }

  Answer sign_up(const std::string& body = "");
  Answer get(const std::string& path, bool signed_in = true);
  Answer post(const std::string& path, const std::string& body,
              const std::string& type = "application/json");
  Answer remove(const std::string& path);
  Answer ticket(int day) {
    return post("/api/v1/tickets", "{\"day\": " + std::to_string(day) + "}");
  }
  Answer post_day(const std::string& replay) { return post("/api/v1/days", replay, "text/plain"); }

  const std::string& player() const { return player_; }
  const std::string& secret() const { return secret_; }
  // Swaps the stored pair without asking the server; an empty player makes later requests
  // unsigned.
  void use_account(const std::string& player, const std::string& secret) {
    player_ = player;
    secret_ = secret;
  }

 private:
  httplib::Headers auth() const;
  static Answer answer(const httplib::Result& result);

  httplib::Client http_;
  std::string player_, secret_;
};

}  // namespace server_testing
