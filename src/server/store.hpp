#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/database.hpp"
#include "server/verdict.hpp"

namespace server {

struct Account {
  std::string player;
  std::string secret;  // handed out once, never kept
  std::string name;
};

struct Ticket {
  std::string id;
  std::string seed;
  long long expires = 0;  // seconds since 1970, UTC
};

struct Post {
  enum class Outcome { kCreated, kRepeated, kRefused, kUnknownPlayer };
  Outcome outcome = Outcome::kRefused;
  std::string reason;  // why it was refused, or why a known ticket did not rank it
  int day = 0;
  long long points = 0;
  bool completed = false;
  bool ranked = false;
};

struct Standing {
  long long rank = 0;  // 0: not on the board
  std::string player;
  std::string name;
  long long total = 0;
  long long days = 0;
};

struct Board {
  std::vector<Standing> entries;
  std::optional<Standing> me;
};

struct StoreRules {
  long long ticket_lifetime = 7 * 24 * 3600;  // seconds
  long long tickets_per_player_per_day = 200;
};

// Everything the game services keep, over either database. A ranked completed day counts on the
// board with its player's best points for that day number; the board is kept up to date in the
// post's own transaction, so it is always the recount of the days.
class Store {
 public:
  using Clock = std::function<long long()>;  // seconds since 1970
  Store(Database& db, StoreRules rules, Clock clock);

  Account create_player(const std::string& name);
  // The player's id when the secret is theirs.
  bool authenticate(const std::string& player, const std::string& secret);
  bool rename(const std::string& player, const std::string& name);

  // nullopt: the player has had their day's share of tickets. A player holding a live ticket for
  // the day is handed that one again, so asking over and over gives no choice of seeds.
  std::optional<Ticket> issue_ticket(const std::string& player, int day);

  // A post already made by this player (the same replay text).
  std::optional<Post> find_post(const std::string& player, const std::string& hash);
  Post record_post(const std::string& player, const std::string& hash, const std::string& text,
                   const Verdict& verdict);

  Board board(long long limit, const std::string& me, bool around_me);
  std::vector<std::string> achievements(const std::string& player);
  std::optional<std::string> best_replay(const std::string& player, int day);
  nlohmann::json export_player(const std::string& player);
  void delete_player(const std::string& player);
  bool healthy();

 private:
  std::optional<Standing> standing_of(Sql& sql, const std::string& player);

  Database& db_;
  StoreRules rules_;
  Clock clock_;
};

}  // namespace server
