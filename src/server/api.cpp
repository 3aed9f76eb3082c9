/*
 * Answers the JSON API for accounts, tickets, posted days, the leaderboard, achievements and
 * replays. install registers the handlers; an API request first meets the per-address limit, then,
 * on routes that need a player, player_of checks the secret and the per-player limit before the
 * handler turns to the store. A posted replay is looked up in the store, then among the kept
 * verdicts, and only then run by the verifier, so the costly step comes last. The handlers hold
 * this object by pointer, so it must outlive the server's last request.
 */
#include "server/api.hpp"

#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "server/achievements.hpp"
#include "server/names.hpp"
#include "server/secrets.hpp"

namespace server {

namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json";
constexpr int kFirstDay = 1, kLastDay = 20;

void send(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), kJson);
}

void fail(httplib::Response& res, int status, const std::string& reason) {
  send(res, status, json{{"error", reason}});
}

// A player without a name has "" in the store; clients see null instead.
json name_or_null(const std::string& name) {
  return name.empty() ? json(nullptr) : json(name);
}

json standing_json(const Standing& s) {
  return json{{"rank", s.rank > 0 ? json(s.rank) : json(nullptr)},
              {"player", s.player},
              {"name", name_or_null(s.name)},
              {"total", s.total},
              {"days", s.days}};
}

// Formats Unix seconds as UTC, so 86400 gives 1970-01-02T00:00:00Z. gmtime_r fills the caller's
// own struct, which matters because handlers run on several threads at once.
std::string iso_time(long long seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The day number of a request body or a path; 0 when it is none of the game's days.
int day_number(const json& value) {
  // A discarded parse result, a string and a float such as 5.0 all fail this test and give 0.
  if (!value.is_number_integer()) return 0;
  const auto day = value.get<long long>();
  return day >= kFirstDay && day <= kLastDay ? static_cast<int>(day) : 0;
}

}  // namespace

Api::Api(Store& store, VerifierPool& verifier, ApiLimits limits)
    : store_(store),
      verifier_(verifier),
      limits_(limits),
      by_address_(limits.requests_per_minute, std::chrono::minutes(1)),
      by_player_(limits.requests_per_minute, std::chrono::minutes(1)),
      verdicts_(limits.verdicts_kept) {}

// The handlers run long after install has returned, so they hold copies of player_of; a reference
// to that local would dangle.
void Api::install(httplib::Server& http) {
  // Every request to the API counts against its address before anything else is done for it.
  http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Paths outside /api/ are not counted, so loading the browser build uses up no allowance.
    // Handled ends the request here, before any route runs.
    if (req.path.starts_with("/api/") && !by_address_.allow(req.remote_addr)) {
      fail(res, 429, "too many requests from this address: try again in a minute");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // The signed-in player, or "" with the answer already set (401, 429).
  auto player_of = [this](const httplib::Request& req, httplib::Response& res) -> std::string {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    const size_t colon = header.find(':');
    // The prefix holds no colon, so once both tests pass the colon lies at 7 or later and the
    // length below cannot wrap. In "Bearer ab12:xyz" the colon is at 11: the ID is the 4
    // characters from 7, the secret everything from 12, further colons included.
    if (!header.starts_with(kBearer) || colon == std::string::npos) {
      fail(res, 401, "sign in: Authorization: Bearer ID:SECRET");
      return "";
    }
    std::string id = header.substr(kBearer.size(), colon - kBearer.size());
    const std::string secret = header.substr(colon + 1);
    if (id.empty() || !store_.authenticate(id, secret)) {
      fail(res, 401, "unknown player or wrong secret");
      return "";
    }
    // Counted after the secret has matched, so requests with a wrong secret do not use up the
    // player's allowance.
    if (!by_player_.allow(id)) {
      fail(res, 429, "too many requests for this player: try again in a minute");
      return "";
    }
    return id;
  };

  http.Post("/api/v1/players", [this](const httplib::Request& req, httplib::Response& res) {
    std::string name;
    if (!req.body.empty()) {
      // With exceptions turned off, text that is not JSON becomes a discarded value, which
      // is_object refuses like any other non-object. The other handlers rely on the same
      // behaviour.
      const json body = json::parse(req.body, nullptr, false);
      if (!body.is_object()) return fail(res, 400, "the body must be a JSON object or empty");
      if (body.contains("name") && !body["name"].is_null()) {
        const auto valid =
            body["name"].is_string() ? valid_name(body["name"].get<std::string>()) : std::nullopt;
        if (!valid) {
          return fail(res, 400,
                      "a name is 1 to " + std::to_string(kNameMaxLength) +
                          " letters, digits, spaces or - _ . '");
        }
        name = *valid;
      }
    }
    // A name is optional: an empty body, a missing name and a null one all arrive here as "".
    const Account account = store_.create_player(name);
    send(res, 201,
         json{{"player", account.player},
              {"secret", account.secret},
              {"name", name_or_null(account.name)}});
  });

  http.Put(
      "/api/v1/players/me", [this, player_of](const httplib::Request& req, httplib::Response& res) {
        const std::string player = player_of(req, res);
        if (player.empty()) return;
        const json body = json::parse(req.body, nullptr, false);
        // Unlike on creation, the name must be present. Null is the way to clear it, since an
        // empty string fails valid_name.
        if (!body.is_object() || !body.contains("name")) {
          return fail(res, 400, "the body must be {\"name\": ...}");
        }
        std::string name;
        if (!body["name"].is_null()) {
          const auto valid =
              body["name"].is_string() ? valid_name(body["name"].get<std::string>()) : std::nullopt;
          if (!valid) {
            return fail(res, 400,
                        "a name is 1 to " + std::to_string(kNameMaxLength) +
                            " letters, digits, spaces or - _ . '");
          }
          name = *valid;
        }
        store_.rename(player, name);
        send(res, 200, json{{"player", player}, {"name", name_or_null(name)}});
      });

  http.Post(
      "/api/v1/tickets", [this, player_of](const httplib::Request& req, httplib::Response& res) {
        const std::string player = player_of(req, res);
        if (player.empty()) return;
        const json body = json::parse(req.body, nullptr, false);
        const int day = body.is_object() && body.contains("day") ? day_number(body["day"]) : 0;
        if (day == 0) return fail(res, 400, "the body must be {\"day\": N} with N from 1 to 20");
        const auto ticket = store_.issue_ticket(player, day);
        if (!ticket) return fail(res, 429, "this player has had today's tickets");
        send(res, 201,
             json{{"ticket", ticket->id},
                  {"seed", ticket->seed},
                  {"day", day},
                  {"expires", iso_time(ticket->expires)}});
      });

  http.Post("/api/v1/days", [this, player_of](const httplib::Request& req, httplib::Response& res) {
    const std::string player = player_of(req, res);
    if (player.empty()) return;
    if (req.body.empty()) return fail(res, 400, "the body must be a day's replay");
    // The hash of the exact body is the key both to the player's earlier posts and to the kept
    // verdicts, so a single changed byte makes it a different replay.
    const std::string hash = content_hash(req.body);
    auto answer = [&](const Post& post) {
      switch (post.outcome) {
        case Post::Outcome::kRefused:
          return fail(res, 422, post.reason);
        // The player signed in above, but a DELETE on another thread can remove the account before
        // the post is recorded.
        case Post::Outcome::kUnknownPlayer:
          return fail(res, 401, "unknown player");
        case Post::Outcome::kCreated:
        case Post::Outcome::kRepeated:
          break;
      }
      json body{{"day", post.day},
                {"points", post.points},
                {"completed", post.completed},
                {"verified", true},
                {"ranked", post.ranked}};
      if (!post.reason.empty()) body["note"] = post.reason;
      // A first post answers 201 and a repeat 200 with the same fields, so a client that lost the
      // answer can post again.
      send(res, post.outcome == Post::Outcome::kCreated ? 201 : 200, body);
    };
    // A replay already taken is answered from the store without running its day again.
    if (const auto known = store_.find_post(player, hash)) return answer(*known);
    // Verdicts are looked up by the replay alone, so the same text from another player skips the
    // verifier. Refusals are kept too; a wait that ended without a verdict is not, so a later post
    // tries again.
    auto verdict = verdicts_.find(hash);
    if (!verdict) {
      verdict = verifier_.verify(req.body, limits_.verify_wait);
      if (verdict) verdicts_.keep(hash, *verdict);
    }
    if (!verdict) {
      res.set_header("Retry-After", "5");
      return fail(res, 503, "the server is too busy to verify this day now: post it again later");
    }
    if (!verdict->valid) return fail(res, 422, verdict->reason);
    // A verdict can be valid and still name a day outside the game; it is stopped before it
    // reaches the store.
    if (verdict->day < kFirstDay || verdict->day > kLastDay) {
      return fail(res, 422, "the replay is of no day of the game");
    }
    answer(store_.record_post(player, hash, req.body, *verdict));
  });

  http.Get(R"(/api/v1/leaderboards/([^/]+))",
           [this, player_of](const httplib::Request& req, httplib::Response& res) {
             if (req.matches[1] != "lb_total_score") return fail(res, 404, "no such leaderboard");
             long long limit = 10;
             if (req.has_param("limit")) {
               const json n = json::parse(req.get_param_value("limit"), nullptr, false);
               if (!n.is_number_integer() || n.get<long long>() < 1) {
                 return fail(res, 400, "limit must be a whole number from 1");
               }
               // Larger values are cut rather than refused: with the default cap, limit=500 gives
               // at most 100 entries.
               limit = std::min(n.get<long long>(), limits_.board_max_limit);
             }
             const bool around = req.has_param("around");
             if (around && req.get_param_value("around") != "me") {
               return fail(res, 400, "around can only be me");
             }
             std::string me;
             // The board is public, but an Authorization header that is sent must hold even
             // without around=me, or the answer is 401 or 429. With neither, `me` stays empty.
             if (around || req.has_header("Authorization")) {
               me = player_of(req, res);
               if (me.empty()) return;
             }
             const Board board = store_.board(limit, me, around);
             json entries = json::array();
             for (const Standing& s : board.entries) entries.push_back(standing_json(s));
             json body{{"entries", entries}};
             body["me"] = board.me ? standing_json(*board.me) : json(nullptr);
             send(res, 200, body);
           });

  http.Get("/api/v1/players/me/achievements",
           [this, player_of](const httplib::Request& req, httplib::Response& res) {
             const std::string player = player_of(req, res);
             if (player.empty()) return;
             const auto earned = store_.achievements(player);
             json list = json::array();
             for (const std::string& id : achievement_ids()) {
               // An achievement is all or nothing, so percent is 100 or 0. Walking achievement_ids
               // keeps the unearned ones in the list and the order fixed.
               const bool has = std::find(earned.begin(), earned.end(), id) != earned.end();
               list.push_back(json{{"id", id}, {"percent", has ? 100 : 0}});
             }
             send(res, 200, json{{"achievements", list}});
           });

  http.Get(R"(/api/v1/replays/([0-9a-f]+)/([0-9]+))",
           [this](const httplib::Request& req, httplib::Response& res) {
             // The route lets through digits that JSON does not: "05" fails to parse, becomes day
             // 0 and ends in the same 404 as a day without a replay.
             const int day = day_number(json::parse(req.matches[2].str(), nullptr, false));
             const auto text = day ? store_.best_replay(req.matches[1], day) : std::nullopt;
             if (!text) return fail(res, 404, "no verified day of this player and day number");
             res.status = 200;
             res.set_content(*text, "text/plain; charset=utf-8");
           });

  http.Get("/api/v1/players/me/export",
           [this, player_of](const httplib::Request& req, httplib::Response& res) {
             const std::string player = player_of(req, res);
             if (player.empty()) return;
             send(res, 200, store_.export_player(player));
           });

  http.Delete("/api/v1/players/me",
              [this, player_of](const httplib::Request& req, httplib::Response& res) {
                const std::string player = player_of(req, res);
                if (player.empty()) return;
                store_.delete_player(player);
                res.status = 204;
              });

  http.Get("/api/v1/health", [this](const httplib::Request&, httplib::Response& res) {
    if (store_.healthy()) return send(res, 200, json{{"status", "ok"}});
    fail(res, 503, "the store cannot be reached");
  });
}

}  // namespace server
