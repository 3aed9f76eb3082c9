#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AchievementProgress {
  std::string id;
  double percent = 0;
};

struct LeaderboardEntry {
  std::string board;
  double best = 0;
  std::vector<double> history;  // this player's posts, newest first
};

// A row of the online board: the sum of a player's best verified days.
struct BoardRow {
  long rank = 0;
  std::string player;
  std::string name;  // empty when the player gave none
  double total = 0;
  long days = 0;
  bool verified = true;  // the server counts only days it re-ran
};

struct OnlineBoard {
  std::vector<BoardRow> top;
  std::optional<BoardRow> me;  // nothing until this player has a ranked day
};

// A board entry's best day, fetched from the server to be watched.
struct FetchedReplay {
  std::string text;   // the replay's; empty when none came
  std::string error;  // why none came, in the player's words
};

// Achievements and leaderboards.
class Services {
 public:
  virtual ~Services() = default;
  virtual void sign_in() = 0;
  virtual bool available() const = 0;
  virtual void post_achievement(const std::string& id, double percent) = 0;
  virtual void post_score(const std::string& board, double value) = 0;
  // What the in-game screens show.
  virtual std::vector<AchievementProgress> achievements() const = 0;
  virtual std::vector<LeaderboardEntry> leaderboards() const = 0;
  // Whether a server was asked for: without one the local services are the whole of it, and
  // nothing is offline.
  virtual bool server_configured() const { return false; }
  // The board every player shares, once a server has sent it; nothing while offline.
  virtual std::optional<OnlineBoard> online_board() const { return std::nullopt; }
  // The id a server knows this player by; empty without one.
  virtual std::string player_id() const { return ""; }
  // The name the server's board shows for this player (1-20 letters, digits, spaces, - _ . ').
  virtual void set_name(const std::string& /*name*/) {}
  // The name last chosen or last seen on the board; empty for none.
  virtual std::string player_name() const { return ""; }
  // Whether achievements() is the server's state rather than this device's.
  virtual bool achievements_online() const { return false; }
  // Asks the server for the best replay of an entry of its board; it comes, or why it did not,
  // through take_fetched_replay() between two steps.
  virtual void fetch_replay(const BoardRow& /*row*/) {}
  virtual std::optional<FetchedReplay> take_fetched_replay() { return std::nullopt; }
};

}  // namespace platform
