#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "online/account.hpp"
#include "online/http.hpp"
#include "online/outbox.hpp"
#include "online/ticket_stock.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace online {

struct OnlineSettings {
  // account.ini, tickets.ini and outbox/ live here; without it all is kept in memory only.
  std::optional<std::filesystem::path> data_dir;
  int days = 20;  // day numbers a ticket is kept for
  std::string board = "lb_total_score";
  // Under a script: sign_in() waits for the account and the first tickets, at most this long,
  // so a scripted day is ranked.
  std::optional<std::chrono::milliseconds> wait_at_sign_in;
  std::chrono::milliseconds retry{10000};    // after the server could not be reached
  std::chrono::milliseconds refresh{60000};  // the board and achievements, while reachable
};

// The game services of a server, beside the local ones they fall back on. Every request runs on
// a worker thread of its own; what it learns waits until take_in(), which the game calls between
// two steps, so a step never waits on the network and sees the same state throughout.
class OnlineServices final : public platform::Services {
 public:
  OnlineServices(OnlineSettings settings, std::unique_ptr<Http> http, platform::Services& local,
                 platform::Log* log);
  // Sends what waits once more, then lets the worker go.
  ~OnlineServices() override;
  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  void sign_in() override;
  bool available() const override { return signed_in_ || local_.available(); }
  // The server counts achievements and scores from the days themselves: these stay local.
  void post_achievement(const std::string& id, double percent) override {
    local_.post_achievement(id, percent);
  }
  void post_score(const std::string& board, double value) override {
    local_.post_score(board, value);
  }
  std::vector<platform::AchievementProgress> achievements() const override;
  std::vector<platform::LeaderboardEntry> leaderboards() const override {
    return local_.leaderboards();
  }
  bool server_configured() const override { return true; }
  std::string player_id() const override { return account_ ? account_->player : ""; }
  // Sent with the next pass; a name asked for while offline is sent if the server comes back
  // before the game ends.
  void set_name(const std::string& name) override;
  std::string player_name() const override { return name_; }
  std::optional<platform::OnlineBoard> online_board() const override { return board_; }
  bool achievements_online() const override { return achievements_.has_value(); }

  // The day's ticket, spent now; nothing plays a practice day.
  std::optional<Ticket> take_ticket(int day);
  // A finished day's replay, queued on disk until the server has answered it.
  void post_day(const std::string& replay);
  // What the worker has learnt since the last call.
  void take_in();
  bool signed_in() const { return signed_in_; }
  const std::optional<Account>& account() const { return account_; }

 private:
  enum class Reach { kReached, kUnreachable, kRefused };

  void work();
  Reach pass();
  Reach ensure_account();
  Reach send_name();
  Reach fetch_tickets();
  Reach send_outbox();
  Reach fetch_state();
  HttpAnswer call(const std::string& method, const std::string& path, const std::string& body,
                  bool with_account);
  void say(std::string line);  // under the lock
  void update_wanted();        // under the lock
  void start_worker();

  OnlineSettings settings_;
  std::unique_ptr<Http> http_;
  platform::Services& local_;
  platform::Log* log_;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool poked_ = false;
  long passes_ = 0;
  bool reached_ = false;
  std::optional<Account> worker_account_;
  std::vector<int> wanted_;
  std::vector<Ticket> incoming_;
  std::vector<std::string> settled_;
  Outbox outbox_;
  std::optional<platform::OnlineBoard> fresh_board_;
  std::optional<std::vector<platform::AchievementProgress>> fresh_achievements_;
  std::vector<std::string> lines_;
  std::optional<std::string> name_to_send_;

  // The game's side.
  bool signed_in_ = false;
  std::optional<Account> account_;
  TicketStock stock_;
  std::optional<platform::OnlineBoard> board_;
  std::optional<std::vector<platform::AchievementProgress>> achievements_;
  std::string name_;
  std::thread worker_;
};

}  // namespace online
