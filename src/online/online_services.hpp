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
#include "online/kept.hpp"
#include "online/outbox.hpp"
#include "online/ticket_stock.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace online {

struct OnlineSettings {
  // account.ini, name.ini, tickets.ini and outbox/ live here; without it all is kept in memory
  // only.
  std::optional<std::filesystem::path> data_dir;
  int days = 20;  // day numbers a ticket is kept for
  std::string board = "lb_total_score";
  // Under a script: sign_in() waits for the account and the first tickets, at most this long,
  // so a scripted day is ranked, and take_in() for a board's replay asked for, so the script
  // watches it at the next step. Only with a worker thread: nothing waits where there is none.
  std::optional<std::chrono::milliseconds> wait_under_script;
  std::chrono::milliseconds retry{10000};    // after the server could not be reached
  std::chrono::milliseconds refresh{60000};  // the board and achievements, while reachable
  // Told of each change to those files (the browser's saved folder needs it).
  Kept kept;
};

// The game services of a server, beside the local ones they fall back on. The talks with the
// server go in rounds (the account, a name to send, a replay asked for, tickets, the queued days,
// the board and achievements); what a round learns waits until take_in(), which the game calls
// between two steps, so a step never waits on the network and sees the same state throughout.
// Over an Http the rounds run on a worker thread of their own; over an AsyncHttp (the browser's,
// which has no threads) take_in() itself moves them on, one request at a time.
class OnlineServices final : public platform::Services {
 public:
  OnlineServices(OnlineSettings settings, std::unique_ptr<Http> http, platform::Services& local,
                 platform::Log* log);
  OnlineServices(OnlineSettings settings, std::unique_ptr<AsyncHttp> http,
                 platform::Services& local, platform::Log* log);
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
  // Kept in name.ini and sent with the next round: a name asked for while offline goes out once
  // the server answers, in this run or a later one.
  void set_name(const std::string& name) override;
  std::string player_name() const override { return name_; }
  std::optional<platform::OnlineBoard> online_board() const override { return board_; }
  bool achievements_online() const override { return achievements_.has_value(); }
  void fetch_replay(const platform::BoardRow& row) override;
  std::optional<platform::FetchedReplay> take_fetched_replay() override;

  // The day's ticket, spent now; nothing plays a practice day.
  std::optional<Ticket> take_ticket(int day);
  // A finished day's replay, queued on disk until the server has answered it.
  void post_day(const std::string& replay);
  // What the talks have learnt since the last call (and, without a worker, the talks moved on).
  void take_in();
  bool signed_in() const { return signed_in_; }
  const std::optional<Account>& account() const { return account_; }
  std::size_t tickets_in_stock() const { return stock_.stock().size(); }
  std::size_t days_waiting();

 private:
  enum class Reach { kReached, kUnreachable, kRefused };
  enum class Stage { kAccount, kName, kReplay, kTickets, kOutbox, kBoard, kAchievements, kDone };
  struct ReplayAsk {
    std::string player;
    std::vector<int> days;  // the ones to try, the likeliest first
  };
  // One round's plan, made at its start, and how far it has come. Only the one running the
  // rounds (the worker, or take_in) touches it.
  struct Round {
    Stage stage = Stage::kDone;
    Stage last = Stage::kAchievements;
    std::size_t at = 0;
    std::optional<std::string> name;
    std::optional<ReplayAsk> replay;
    std::vector<int> days;
    std::vector<Outbox::Letter> letters;
    Reach reach = Reach::kReached;
  };

  OnlineServices(OnlineSettings settings, platform::Services& local, platform::Log* log);
  void work();
  void begin_round(Stage first, Stage last = Stage::kAchievements);
  // The next request of the round; nothing once it is over (round_.reach says how it went).
  std::optional<HttpRequest> next_request();
  void take_answer(const HttpAnswer& answer);
  void end_stage(Reach reach);
  void next_stage();
  void round_over();  // under the lock
  void move_rounds_on();
  void take_answers();
  void wait_for_replay();
  HttpRequest request(const std::string& method, const std::string& path, const std::string& body,
                      bool with_account);
  void keep_name(const std::string& name, bool waiting);
  void say(std::string line);  // under the lock
  void update_wanted();        // under the lock
  void start_worker();
  void poke();

  OnlineSettings settings_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<AsyncHttp> async_;
  platform::Services& local_;
  platform::Log* log_;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool poked_ = false;
  long passes_ = 0;
  bool reached_ = false;
  bool was_reached_ = true;
  std::optional<Account> worker_account_;
  std::vector<int> wanted_;
  std::vector<Ticket> incoming_;
  std::vector<std::string> settled_;
  Outbox outbox_;
  std::optional<platform::OnlineBoard> fresh_board_;
  std::optional<std::vector<platform::AchievementProgress>> fresh_achievements_;
  std::vector<std::string> lines_;
  std::optional<std::string> name_to_send_;
  std::optional<ReplayAsk> replay_asked_;
  std::optional<platform::FetchedReplay> fresh_replay_;

  // The one running the rounds.
  Round round_;
  // Without a worker: whether a request is on its way, and when the next round is due.
  bool started_ = false;
  bool in_flight_ = false;
  std::chrono::steady_clock::time_point next_round_;

  // The game's side.
  bool signed_in_ = false;
  std::optional<Account> account_;
  TicketStock stock_;
  std::optional<platform::OnlineBoard> board_;
  std::optional<std::vector<platform::AchievementProgress>> achievements_;
  std::optional<platform::FetchedReplay> replay_;
  std::string name_;
  std::thread worker_;
};

}  // namespace online
