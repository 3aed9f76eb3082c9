#include "online/online_services.hpp"

#include <nlohmann/json.hpp>

#include <ctime>

namespace online {

namespace {

using nlohmann::json;

json parsed(const HttpAnswer& answer) {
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
  const std::string key = "\nticket ";
  const auto at = replay.find(key);
  if (at == std::string::npos) return "";
  const auto from = at + key.size();
  return replay.substr(from, replay.find('\n', from) - from);
}

// Statuses the server may answer differently later: it was down, busy or slow.
bool try_again(int status) {
  return status == 0 || status == 429 || status >= 500;
}

}  // namespace

OnlineServices::OnlineServices(OnlineSettings settings, std::unique_ptr<Http> http,
                               platform::Services& local, platform::Log* log)
    : settings_(std::move(settings)),
      http_(std::move(http)),
      local_(local),
      log_(log),
      outbox_(settings_.data_dir ? std::optional(*settings_.data_dir / "outbox") : std::nullopt),
      stock_(settings_.data_dir ? std::optional(*settings_.data_dir / "tickets.ini")
                                : std::nullopt) {
  if (settings_.data_dir) account_ = read_account(*settings_.data_dir / "account.ini");
  for (const auto& letter : outbox_.waiting()) stock_.spend(ticket_of(letter.text));
  worker_account_ = account_;
  update_wanted();
}

OnlineServices::~OnlineServices() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // What the last posts settled, and their lines, are kept and said.
  take_in();
}

void OnlineServices::sign_in() {
  local_.sign_in();
  if (worker_.joinable()) return;
  start_worker();
  if (settings_.wait_at_sign_in) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, *settings_.wait_at_sign_in, [this] { return passes_ > 0; });
  }
  take_in();
}

void OnlineServices::start_worker() {
  worker_ = std::thread([this] { work(); });
}

std::vector<platform::AchievementProgress> OnlineServices::achievements() const {
  return achievements_ ? *achievements_ : local_.achievements();
}

std::optional<Ticket> OnlineServices::take_ticket(int day) {
  auto ticket = stock_.take(day, static_cast<long long>(std::time(nullptr)));
  {
    const std::lock_guard lock(mutex_);
    update_wanted();
    poked_ = true;
  }
  wake_.notify_all();
  return ticket;
}

void OnlineServices::post_day(const std::string& replay) {
  stock_.spend(ticket_of(replay));
  {
    const std::lock_guard lock(mutex_);
    outbox_.add(replay);
    poked_ = true;
  }
  wake_.notify_all();
}

void OnlineServices::set_name(const std::string& name) {
  name_ = name;
  {
    const std::lock_guard lock(mutex_);
    name_to_send_ = name;
    poked_ = true;
  }
  wake_.notify_all();
}

void OnlineServices::take_in() {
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
    if (worker_account_ && reached_) {
      account_ = worker_account_;
      signed_in_ = true;
    }
    if (fresh_board_) {
      board_ = std::move(fresh_board_);
      // A name on its way to the server stays as chosen until it has been sent.
      if (board_->me && !name_to_send_) name_ = board_->me->name;
    }
    if (fresh_achievements_) achievements_ = std::move(fresh_achievements_);
    fresh_board_.reset();
    fresh_achievements_.reset();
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

void OnlineServices::work() {
  bool was_reached = true;
  for (;;) {
    const Reach reach = pass();
    std::unique_lock lock(mutex_);
    reached_ = reach == Reach::kReached;
    if (!reached_ && was_reached) {
      // The account is never replaced on a refusal: it may be right for another server.
      say(reach == Reach::kRefused
              ? "the server refuses this account (account.ini); playing on this device"
              : "the server cannot be reached; playing on this device");
    }
    if (reached_ && !was_reached) say("the server is reached again");
    was_reached = reached_;
    ++passes_;
    wake_.notify_all();
    if (!stop_) {
      wake_.wait_for(lock, reached_ ? settings_.refresh : settings_.retry,
                     [this] { return stop_ || poked_; });
    }
    poked_ = false;
    if (stop_) {
      // A day finished just before the end goes out now rather than next time.
      lock.unlock();
      if (reached_) send_outbox();
      break;
    }
  }
}

OnlineServices::Reach OnlineServices::pass() {
  for (const auto step :
       {&OnlineServices::ensure_account, &OnlineServices::send_name, &OnlineServices::fetch_tickets,
        &OnlineServices::send_outbox, &OnlineServices::fetch_state}) {
    const Reach reach = (this->*step)();
    if (reach != Reach::kReached) return reach;
  }
  return Reach::kReached;
}

HttpAnswer OnlineServices::call(const std::string& method, const std::string& path,
                                const std::string& body, bool with_account) {
  HttpRequest request{method, path, body, ""};
  if (with_account) {
    const std::lock_guard lock(mutex_);
    if (worker_account_) request.bearer = worker_account_->player + ":" + worker_account_->secret;
  }
  return http_->send(request);
}

OnlineServices::Reach OnlineServices::ensure_account() {
  {
    const std::lock_guard lock(mutex_);
    if (worker_account_) return Reach::kReached;
  }
  const HttpAnswer answer = call("POST", "/api/v1/players", "", false);
  if (answer.status != 201) {
    const std::lock_guard lock(mutex_);
    if (!try_again(answer.status))
      say("the server refused a new account (" + std::to_string(answer.status) + ")");
    return try_again(answer.status) ? Reach::kUnreachable : Reach::kRefused;
  }
  const json j = parsed(answer);
  Account account{text_of(j, "player"), text_of(j, "secret")};
  if (account.player.empty() || account.secret.empty()) return Reach::kRefused;
  std::optional<std::string> kept_fault;
  if (settings_.data_dir) kept_fault = write_account(*settings_.data_dir / "account.ini", account);
  const std::lock_guard lock(mutex_);
  worker_account_ = account;
  say("signed in as a new player, " + account.player);
  if (kept_fault) say("account.ini not written: " + *kept_fault);
  return Reach::kReached;
}

OnlineServices::Reach OnlineServices::send_name() {
  std::optional<std::string> name;
  {
    const std::lock_guard lock(mutex_);
    name = name_to_send_;
  }
  if (!name) return Reach::kReached;
  const HttpAnswer answer = call("PUT", "/api/v1/players/me", json{{"name", *name}}.dump(), true);
  if (try_again(answer.status)) return Reach::kUnreachable;
  const std::lock_guard lock(mutex_);
  if (name_to_send_ == name) name_to_send_.reset();
  if (answer.status == 200) {
    say("the board's name is now \"" + *name + "\"");
  } else {
    say("the name was refused (" + std::to_string(answer.status) +
        "): " + text_of(parsed(answer), "error").substr(0, 200));
  }
  return answer.status == 401 ? Reach::kRefused : Reach::kReached;
}

OnlineServices::Reach OnlineServices::fetch_tickets() {
  std::vector<int> wanted;
  {
    const std::lock_guard lock(mutex_);
    wanted = wanted_;
  }
  for (const int day : wanted) {
    const HttpAnswer answer = call("POST", "/api/v1/tickets", json{{"day", day}}.dump(), true);
    if (try_again(answer.status)) return Reach::kUnreachable;
    if (answer.status != 201) {
      const std::lock_guard lock(mutex_);
      say("no ticket for day " + std::to_string(day) + " (" + std::to_string(answer.status) + ")");
      return answer.status == 401 ? Reach::kRefused : Reach::kReached;
    }
    const json j = parsed(answer);
    const auto expires = parse_utc(text_of(j, "expires"));
    Ticket ticket{day, text_of(j, "ticket"), text_of(j, "seed"), expires.value_or(0)};
    if (ticket.id.empty() || ticket.seed.size() != 64 || !expires) continue;
    const std::lock_guard lock(mutex_);
    incoming_.push_back(ticket);
    std::erase(wanted_, day);
  }
  return Reach::kReached;
}

OnlineServices::Reach OnlineServices::send_outbox() {
  std::vector<Outbox::Letter> letters;
  {
    const std::lock_guard lock(mutex_);
    letters = outbox_.waiting();
  }
  for (const auto& letter : letters) {
    const HttpAnswer answer = call("POST", "/api/v1/days", letter.text, true);
    if (try_again(answer.status)) return Reach::kUnreachable;
    if (answer.status == 401) return Reach::kRefused;
    const json j = parsed(answer);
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
  }
  return Reach::kReached;
}

OnlineServices::Reach OnlineServices::fetch_state() {
  const HttpAnswer board =
      call("GET", "/api/v1/leaderboards/" + settings_.board + "?limit=10", "", true);
  if (try_again(board.status)) return Reach::kUnreachable;
  const HttpAnswer mine = call("GET", "/api/v1/players/me/achievements", "", true);
  if (try_again(mine.status)) return Reach::kUnreachable;
  const json b = parsed(board);
  const json a = parsed(mine);
  const std::lock_guard lock(mutex_);
  if (board.status == 200 && b.is_object() && b.contains("entries") && b["entries"].is_array()) {
    platform::OnlineBoard online_board;
    for (const auto& e : b["entries"]) {
      if (auto row = row_of(e)) online_board.top.push_back(*row);
    }
    if (b.contains("me")) online_board.me = row_of(b["me"]);
    fresh_board_ = online_board;
  }
  if (mine.status == 200 && a.is_object() && a.contains("achievements") &&
      a["achievements"].is_array()) {
    std::vector<platform::AchievementProgress> list;
    for (const auto& e : a["achievements"]) {
      if (!text_of(e, "id").empty()) list.push_back({text_of(e, "id"), number_of(e, "percent")});
    }
    fresh_achievements_ = list;
  }
  return Reach::kReached;
}

}  // namespace online
