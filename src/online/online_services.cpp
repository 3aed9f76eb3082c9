/*
 * Talks to the server in rounds: begin_round() copies what is pending into a plan, next_request()
 * turns the plan's current stage into a request, take_answer() moves the plan on and round_over()
 * judges the outcome. Two drivers share these steps: work() waits for each answer on its own
 * thread, move_rounds_on() goes one step further per call. Results collect under mutex_ until
 * take_answers() carries them to the game's side, which is read without a lock. Rounds start with
 * sign_in(), and poke() brings the next one forward. The request and answer steps lock mutex_
 * themselves, so their caller must not hold it.
 */
#include "online/online_services.hpp"

#include <nlohmann/json.hpp>

#include <ctime>

#include "online/kept_name.hpp"
#include "platform/words.hpp"

namespace online {

namespace {

using nlohmann::json;

json parsed(const HttpAnswer& answer) {
  // With exceptions off, a body that is not JSON becomes a discarded value; is_object() is false
  // for it, so text_of() and number_of() then give "" and 0.
  return json::parse(answer.body, nullptr, false);
}

std::string text_of(const json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

double number_of(const json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0;
}

std::optional<platform::BoardRow> row_of(const json& j) {
  if (!j.is_object() || text_of(j, "player").empty()) return std::nullopt;
  platform::BoardRow row;
  row.rank = static_cast<long>(number_of(j, "rank"));
  row.player = text_of(j, "player");
  row.name = text_of(j, "name");
  row.total = number_of(j, "total");
  row.days = static_cast<long>(number_of(j, "days"));
  return row;
}

// The ticket a replay's text was played on, from its header.
std::string ticket_of(const std::string& replay) {
  // The leading newline ties the match to the start of a line: "\nticket ab12\n" gives ab12. With
  // no newline after the id, the count is npos - from and substr() stops at the text's end.
  const std::string key = "\nticket ";
  const auto at = replay.find(key);
  if (at == std::string::npos) return "";
  const auto from = at + key.size();
  return replay.substr(from, replay.find('\n', from) - from);
}

// Statuses the server may answer differently later: it was down, busy or slow.
bool try_again(int status) {
  // So 0, 429 and 503 count as no answer yet, while 400 or 404 is final.
  return status == 0 || status == 429 || status >= 500;
}

// The server's ids are its hex; anything else never goes into a path.
bool plain_id(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

constexpr const char* kNoReplay = platform::to_translate("The replay could not be fetched");
constexpr const char* kOffline = platform::to_translate("Offline: the replay cannot be fetched");

}  // namespace

// Sets neither http_ nor async_: the public constructors fill one of them afterwards, which needs
// no lock because no worker runs before sign_in(). settings_ is declared ahead of outbox_ and
// stock_, so both can read data_dir from it after the move.
OnlineServices::OnlineServices(OnlineSettings settings, platform::Services& local,
                               platform::Log* log)
    : settings_(std::move(settings)),
      local_(local),
      log_(log),
      outbox_(settings_.data_dir ? std::optional(*settings_.data_dir / "outbox") : std::nullopt,
              settings_.kept),
      stock_(settings_.data_dir ? std::optional(*settings_.data_dir / "tickets.ini") : std::nullopt,
             settings_.kept) {
  if (settings_.data_dir) {
    account_ = read_account(*settings_.data_dir / "account.ini");
    if (const auto kept = read_kept_name(*settings_.data_dir / "name.ini")) {
      name_ = kept->name;
      if (kept->waiting) name_to_send_ = kept->name;
    }
  }
  // A day still queued from an earlier run has used its ticket, so the stock must not hand that
  // ticket out again.
  for (const auto& letter : outbox_.waiting()) stock_.spend(ticket_of(letter.text));
  worker_account_ = account_;
  update_wanted();
}

OnlineServices::OnlineServices(OnlineSettings settings, std::unique_ptr<Http> http,
                               platform::Services& local, platform::Log* log)
    : OnlineServices(std::move(settings), local, log) {
  http_ = std::move(http);
}

OnlineServices::OnlineServices(OnlineSettings settings, std::unique_ptr<AsyncHttp> http,
                               platform::Services& local, platform::Log* log)
    : OnlineServices(std::move(settings), local, log) {
  async_ = std::move(http);
}

OnlineServices::~OnlineServices() {
  {
    // Set under the lock, so the worker cannot test its wait condition, miss the change and then
    // sleep through the notification.
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // What the last posts settled, and their lines, are kept and said.
  take_answers();
}

void OnlineServices::sign_in() {
  local_.sign_in();
  if (async_) {
    started_ = true;
    take_in();
    return;
  }
  if (worker_.joinable()) return;
  start_worker();
  if (settings_.wait_under_script) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, *settings_.wait_under_script, [this] { return passes_ > 0; });
  }
  take_in();
}

void OnlineServices::start_worker() {
  worker_ = std::thread([this] { work(); });
}

void OnlineServices::poke() {
  {
    const std::lock_guard lock(mutex_);
    poked_ = true;
  }
  wake_.notify_all();
}

std::vector<platform::AchievementProgress> OnlineServices::achievements() const {
  return achievements_ ? *achievements_ : local_.achievements();
}

std::optional<Ticket> OnlineServices::take_ticket(int day) {
  auto ticket = stock_.take(day, static_cast<long long>(std::time(nullptr)));
  {
    const std::lock_guard lock(mutex_);
    update_wanted();
  }
  poke();
  return ticket;
}

void OnlineServices::post_day(const std::string& replay) {
  stock_.spend(ticket_of(replay));
  {
    const std::lock_guard lock(mutex_);
    outbox_.add(replay);
  }
  poke();
}

std::size_t OnlineServices::days_waiting() {
  const std::lock_guard lock(mutex_);
  return outbox_.waiting().size();
}

// Called with mutex_ held, by set_name() and take_answer(), so the two threads do not write
// name.ini at once.
void OnlineServices::keep_name(const std::string& name, bool waiting) {
  if (!settings_.data_dir) return;
  const auto file = *settings_.data_dir / "name.ini";
  const KeptName kept{name, waiting};
  if (!write_kept_name(file, kept) && settings_.kept) {
    settings_.kept([file, kept] { write_kept_name(file, kept); });
  }
}

void OnlineServices::set_name(const std::string& name) {
  name_ = name;
  {
    // The name to send and its file change under one lock; otherwise the worker, finishing an
    // older name in between, could mark this one as sent.
    const std::lock_guard lock(mutex_);
    name_to_send_ = name;
    keep_name(name, true);
  }
  poke();
}

void OnlineServices::fetch_replay(const platform::BoardRow& row) {
  ReplayAsk ask{row.player, {}};
  // The board names no day: the furthest of a player who played the days in order comes first,
  // then the ones before it.
  for (long day = std::min<long>(row.days, settings_.days); day >= 1; --day) {
    // With row.days 3 and settings_.days 20 this gives 3, 2, 1; a row with no days leaves the list
    // empty and is answered just below without the server.
    ask.days.push_back(static_cast<int>(day));
  }
  if (!plain_id(ask.player) || ask.days.empty()) {
    replay_ = platform::FetchedReplay{"", kNoReplay};
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    replay_asked_ = std::move(ask);
  }
  poke();
}

std::optional<platform::FetchedReplay> OnlineServices::take_fetched_replay() {
  // A moved-from optional still counts as filled, so without the reset the next call would return
  // an emptied replay.
  auto replay = std::move(replay_);
  replay_.reset();
  return replay;
}

void OnlineServices::take_in() {
  if (async_) {
    move_rounds_on();
  } else if (settings_.wait_under_script) {
    wait_for_replay();
  }
  take_answers();
}

void OnlineServices::wait_for_replay() {
  std::unique_lock lock(mutex_);
  if (!replay_asked_ || !worker_.joinable()) return;
  // Waiting frees the mutex, which the worker needs to clear replay_asked_, in take_answer() or in
  // round_over() when the server is not reached.
  wake_.wait_for(lock, *settings_.wait_under_script, [this] { return !replay_asked_ || stop_; });
}

void OnlineServices::take_answers() {
  std::vector<std::string> lines;
  {
    const std::lock_guard lock(mutex_);
    for (const auto& t : incoming_) stock_.add(t);
    incoming_.clear();
    // Settled posts used their tickets: the next fetch brings fresh ones for their days.
    if (!settled_.empty()) poked_ = true;
    for (const auto& id : settled_) stock_.settled(id);
    settled_.clear();
    update_wanted();
    // reached_ is false until a first round has gone through, so an account read from disk does
    // not count as signed in before that. Later failures leave signed_in_ set.
    if (worker_account_ && reached_) {
      account_ = worker_account_;
      signed_in_ = true;
    }
    // A round's board and achievements count once it is over and reached the server: a round
    // still going (the first, or one that fails later) shows nothing of them yet.
    if (fresh_board_ && reached_) {
      board_ = std::move(fresh_board_);
      fresh_board_.reset();
      // A name on its way to the server stays as chosen until it has been sent.
      if (board_->me && !name_to_send_) name_ = board_->me->name;
    }
    if (fresh_achievements_ && reached_) {
      achievements_ = std::move(fresh_achievements_);
      fresh_achievements_.reset();
    }
    if (fresh_replay_) replay_ = std::move(fresh_replay_);
    fresh_replay_.reset();
    if (!reached_) {
      // Offline, the screens show this device's state and say so.
      board_.reset();
      achievements_.reset();
    }
    lines.swap(lines_);
  }
  wake_.notify_all();
  if (log_) {
    for (const auto& line : lines) log_->line(line);
  }
}

void OnlineServices::update_wanted() {
  wanted_.clear();
  for (int day = 1; day <= settings_.days; ++day) {
    if (!stock_.has(day)) wanted_.push_back(day);
  }
}

void OnlineServices::say(std::string line) {
  lines_.push_back("services: " + std::move(line));
}

void OnlineServices::round_over() {
  // round_.reach starts as kReached and only end_stage() changes it, at the first failure, so a
  // round counts as reached when no stage broke it off.
  reached_ = round_.reach == Reach::kReached;
  // Only a change is said, not each failed round. was_reached_ starts true, so a first failure is
  // reported but a first success is not.
  if (!reached_ && was_reached_) {
    // The account is never replaced on a refusal: it may be right for another server.
    say(round_.reach == Reach::kRefused
            ? "the server refuses this account (account.ini); playing on this device"
            : "the server cannot be reached; playing on this device");
  }
  if (reached_ && !was_reached_) say("the server is reached again");
  if (!reached_) {
    // What a broken-off round had already fetched goes too; left here, it would be shown once a
    // later round succeeds.
    fresh_board_.reset();
    fresh_achievements_.reset();
  }
  if (!reached_ && replay_asked_) {
    // Asked for while the round ran, or never sent: the player is not left waiting.
    replay_asked_.reset();
    fresh_replay_ = platform::FetchedReplay{"", kOffline};
  }
  was_reached_ = reached_;
  ++passes_;
}

void OnlineServices::work() {
  for (;;) {
    begin_round(Stage::kAccount);
    while (const auto r = next_request()) take_answer(http_->send(*r));
    std::unique_lock lock(mutex_);
    round_over();
    wake_.notify_all();
    if (!stop_) {
      // A poke that came while the round ran is still set, so the condition holds at once and the
      // next round follows without the pause.
      wake_.wait_for(lock, reached_ ? settings_.refresh : settings_.retry,
                     [this] { return stop_ || poked_; });
    }
    // Cleared under the lock before begin_round() copies the plan, so a change poked after this
    // point either gets into that copy or brings on another round.
    poked_ = false;
    if (stop_) {
      // A day finished just before the end goes out now rather than next time.
      const bool reached = reached_;
      lock.unlock();
      if (reached) {
        // First and last stage are the same, so this round posts the queued days and ends, without
        // asking for tickets or the board.
        begin_round(Stage::kOutbox, Stage::kOutbox);
        while (const auto r = next_request()) take_answer(http_->send(*r));
      }
      break;
    }
  }
}

void OnlineServices::move_rounds_on() {
  if (!started_) return;
  if (in_flight_) {
    auto answer = async_->answer();
    if (!answer) return;
    in_flight_ = false;
    take_answer(*answer);
  } else if (round_.stage == Stage::kDone) {
    {
      const std::lock_guard lock(mutex_);
      // passes_ == 0 makes the first round due at once, as next_round_ is set only when a round
      // ends.
      const bool due = poked_ || passes_ == 0 || std::chrono::steady_clock::now() >= next_round_;
      if (!due || stop_) return;
      poked_ = false;
    }
    begin_round(Stage::kAccount);
  }
  if (const auto r = next_request()) {
    async_->start(*r);
    in_flight_ = true;
    return;
  }
  const std::lock_guard lock(mutex_);
  round_over();
  next_round_ = std::chrono::steady_clock::now() + (reached_ ? settings_.refresh : settings_.retry);
}

void OnlineServices::begin_round(Stage first, Stage last) {
  round_ = Round{};
  round_.stage = first;
  round_.last = last;
  const std::lock_guard lock(mutex_);
  // The round works on copies, so what the game adds meanwhile waits for the next round, and no
  // request has to be awaited under the lock.
  round_.name = name_to_send_;
  round_.replay = replay_asked_;
  round_.days = wanted_;
  round_.letters = outbox_.waiting();
}

void OnlineServices::next_stage() {
  // The order of the Stage enumerators is the order of the round: kTickets plus one is kOutbox. at
  // counts within a stage and starts again for the next.
  round_.stage = round_.stage == round_.last
                     ? Stage::kDone
                     : static_cast<Stage>(static_cast<int>(round_.stage) + 1);
  round_.at = 0;
}

void OnlineServices::end_stage(Reach reach) {
  if (reach == Reach::kReached) {
    next_stage();
  } else {
    round_.reach = reach;
    round_.stage = Stage::kDone;
  }
}

// Locks mutex_ when the account is wanted. With player ab and secret cd the bearer is ab:cd; with
// no account it stays empty.
HttpRequest OnlineServices::request(const std::string& method, const std::string& path,
                                    const std::string& body, bool with_account) {
  HttpRequest r{method, path, body, ""};
  if (with_account) {
    const std::lock_guard lock(mutex_);
    if (worker_account_) r.bearer = worker_account_->player + ":" + worker_account_->secret;
  }
  return r;
}

// A break means the stage has nothing left to ask, and next_stage() follows. A return leaves the
// stage as it is, so take_answer() knows what the answer belongs to; it must then move the plan
// on, or the same request would go out again.
std::optional<HttpRequest> OnlineServices::next_request() {
  for (;;) {
    switch (round_.stage) {
      case Stage::kAccount: {
        bool has_account = false;
        {
          const std::lock_guard lock(mutex_);
          has_account = worker_account_.has_value();
        }
        if (has_account) break;
        return request("POST", "/api/v1/players", "", false);
      }
      case Stage::kName:
        if (!round_.name) break;
        return request("PUT", "/api/v1/players/me", json{{"name", *round_.name}}.dump(), true);
      case Stage::kReplay:
        if (!round_.replay || round_.at >= round_.replay->days.size()) break;
        return request("GET",
                       "/api/v1/replays/" + round_.replay->player + "/" +
                           std::to_string(round_.replay->days[round_.at]),
                       "", false);
      case Stage::kTickets:
        if (round_.at >= round_.days.size()) break;
        return request("POST", "/api/v1/tickets", json{{"day", round_.days[round_.at]}}.dump(),
                       true);
      case Stage::kOutbox:
        if (round_.at >= round_.letters.size()) break;
        return request("POST", "/api/v1/days", round_.letters[round_.at].text, true);
      case Stage::kBoard:
        return request("GET", "/api/v1/leaderboards/" + settings_.board + "?limit=10", "", true);
      case Stage::kAchievements:
        return request("GET", "/api/v1/players/me/achievements", "", true);
      case Stage::kDone:
        return std::nullopt;
    }
    next_stage();
  }
}

void OnlineServices::take_answer(const HttpAnswer& answer) {
  const json j = parsed(answer);
  switch (round_.stage) {
    case Stage::kAccount: {
      if (answer.status != 201) {
        const std::lock_guard lock(mutex_);
        if (!try_again(answer.status))
          say("the server refused a new account (" + std::to_string(answer.status) + ")");
        return end_stage(try_again(answer.status) ? Reach::kUnreachable : Reach::kRefused);
      }
      Account account{text_of(j, "player"), text_of(j, "secret")};
      if (account.player.empty() || account.secret.empty()) return end_stage(Reach::kRefused);
      std::optional<std::string> kept_fault;
      if (settings_.data_dir) {
        const auto file = *settings_.data_dir / "account.ini";
        // Written before the lock is taken, so the game does not wait on the disk. After a failed
        // write the account still serves for this run, and the fault is logged.
        kept_fault = write_account(file, account);
        if (!kept_fault && settings_.kept) {
          settings_.kept([file, account] { write_account(file, account); });
        }
      }
      const std::lock_guard lock(mutex_);
      worker_account_ = account;
      say("signed in as a new player, " + account.player);
      if (kept_fault) say("account.ini not written: " + *kept_fault);
      return end_stage(Reach::kReached);
    }
    case Stage::kName: {
      if (try_again(answer.status)) return end_stage(Reach::kUnreachable);
      const std::string& name = *round_.name;
      const std::lock_guard lock(mutex_);
      // If the player chose another name while this one was on its way, the newer one stays queued
      // and its file untouched.
      if (name_to_send_ == name) {
        name_to_send_.reset();
        // Refused for good, it is kept no longer.
        keep_name(answer.status == 200 ? name : "", false);
      }
      if (answer.status == 200) {
        say("the board's name is now \"" + name + "\"");
      } else {
        say("the name was refused (" + std::to_string(answer.status) +
            "): " + text_of(j, "error").substr(0, 200));
      }
      // Only 401 speaks of the account and ends the round; another refusal concerns the name
      // alone, so the later stages go on.
      return end_stage(answer.status == 401 ? Reach::kRefused : Reach::kReached);
    }
    case Stage::kReplay: {
      const bool found = answer.status == 200 && !answer.body.empty();
      // For days 3, 2, 1 a 404 on 3 sets at to 1 and day 2 is asked next; a 404 on day 1 goes on
      // to kNoReplay.
      if (answer.status == 404 && round_.at + 1 < round_.replay->days.size()) {
        ++round_.at;
        return;
      }
      {
        const std::lock_guard lock(mutex_);
        // A newer ask waits for the next round.
        if (replay_asked_ && replay_asked_->player == round_.replay->player &&
            replay_asked_->days == round_.replay->days) {
          replay_asked_.reset();
        }
        wake_.notify_all();
        fresh_replay_ =
            found ? platform::FetchedReplay{answer.body, ""}
                  : platform::FetchedReplay{"", answer.status == 0 ? kOffline : kNoReplay};
      }
      return end_stage(try_again(answer.status) ? Reach::kUnreachable : Reach::kReached);
    }
    case Stage::kTickets: {
      if (try_again(answer.status)) return end_stage(Reach::kUnreachable);
      const int day = round_.days[round_.at];
      if (answer.status != 201) {
        const std::lock_guard lock(mutex_);
        say("no ticket for day " + std::to_string(day) + " (" + std::to_string(answer.status) +
            ")");
        return end_stage(answer.status == 401 ? Reach::kRefused : Reach::kReached);
      }
      // Moved on before the ticket is checked, so an unusable one is passed over instead of being
      // asked for again and again; its day stays wanted.
      ++round_.at;
      const auto expires = parse_utc(text_of(j, "expires"));
      Ticket ticket{day, text_of(j, "ticket"), text_of(j, "seed"), expires.value_or(0)};
      if (ticket.id.empty() || ticket.seed.size() != 64 || !expires) return;
      const std::lock_guard lock(mutex_);
      incoming_.push_back(ticket);
      // The stock learns of the ticket only in take_answers(); until then this keeps another round
      // from asking for the same day.
      std::erase(wanted_, day);
      return;
    }
    case Stage::kOutbox: {
      if (try_again(answer.status)) return end_stage(Reach::kUnreachable);
      if (answer.status == 401) return end_stage(Reach::kRefused);
      // Past the two checks above the answer is final, so the letter leaves the outbox whether
      // posted or refused. Where they end the stage it stays, and a later round posts it again.
      const auto& letter = round_.letters[round_.at++];
      const std::lock_guard lock(mutex_);
      if (answer.status == 200 || answer.status == 201) {
        say("day " + std::to_string(static_cast<int>(number_of(j, "day"))) + " posted, " +
            (j.is_object() && j.value("ranked", false) ? "ranked" : "practice"));
      } else {
        // Refused for good (not verified, a used ticket, too large): asking again changes nothing.
        say("a day was refused (" + std::to_string(answer.status) +
            "): " + text_of(j, "error").substr(0, 200));
      }
      outbox_.remove(letter.name);
      const std::string ticket = ticket_of(letter.text);
      if (!ticket.empty()) settled_.push_back(ticket);
      return;
    }
    case Stage::kBoard: {
      if (try_again(answer.status)) return end_stage(Reach::kUnreachable);
      // A 200 of another shape leaves fresh_board_ alone, so the board from before stays in view.
      if (answer.status == 200 && j.is_object() && j.contains("entries") &&
          j["entries"].is_array()) {
        platform::OnlineBoard online_board;
        for (const auto& e : j["entries"]) {
          if (auto row = row_of(e)) online_board.top.push_back(*row);
        }
        // row_of() gives nothing for a null me, so a player without a place has no row.
        if (j.contains("me")) online_board.me = row_of(j["me"]);
        const std::lock_guard lock(mutex_);
        fresh_board_ = online_board;
      }
      return end_stage(Reach::kReached);
    }
    case Stage::kAchievements: {
      if (try_again(answer.status)) return end_stage(Reach::kUnreachable);
      if (answer.status == 200 && j.is_object() && j.contains("achievements") &&
          j["achievements"].is_array()) {
        std::vector<platform::AchievementProgress> list;
        for (const auto& e : j["achievements"]) {
          // An entry with no id is left out; a missing percent counts as 0.
          if (!text_of(e, "id").empty())
            list.push_back({text_of(e, "id"), number_of(e, "percent")});
        }
        const std::lock_guard lock(mutex_);
        fresh_achievements_ = list;
      }
      return end_stage(Reach::kReached);
    }
    case Stage::kDone:
      return;
  }
}

}  // namespace online
