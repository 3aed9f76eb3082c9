// The desktop game itself, run headless through --services URL against the real server: its
// account, its stock of tickets, a scripted day ranked on the board, and a day played while the
// server is down that goes out once it is back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session.hpp"
#include "app/watch/replay_room.hpp"
#include "harness/api_client.hpp"
#include "harness/server_process.hpp"
#include "harness/store_kinds.hpp"
#include "platform/headless/headless.hpp"
#include "replay/seed.hpp"
#include "screens/name_choice.hpp"
#include "screens/platform_screens.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace {

using server_testing::ApiClient;
using server_testing::EachStore;
using server_testing::ServerProcess;

// Reads a file whole, byte for byte. A file that cannot be opened gives an empty string, so the
// caller's check on the text fails and nothing is thrown here.
std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What one run of the game leaves behind: its exit status, -1 if it did not exit normally, and its
// two output streams kept apart. Dumps are looked for in out, messages about the server in err.
struct GameRun {
  int status = -1;
  std::string out, err;
};

// A ticket as it stands in the game's tickets.ini, with the seed still as text.
struct StockedTicket {
  std::string id, seed;
};

// The bot's play of one day on a ticket's seed, as the script lines that play it again.
std::string bot_script(int day, const StockedTicket& ticket) {
  // Parsed first, since the session's callback below dereferences it each time a seed is asked
  // for.
  const auto seed = replay::parse_seed(ticket.seed);
  EXPECT_TRUE(seed);
  // A folder of its own keeps the bot's session away from the files of the game under test. The
  // folder and the silent devices are declared before the session, so they outlive it.
  testing_support::TempDir data;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log{false};
  app::SessionSettings settings;
  settings.data_dir = data.path();
  settings.day = day;
  // Whatever day the session asks about, it gets this ticket. The bot thus meets the same day the
  // desktop game will meet when it takes the ticket from its stock.
  settings.day_seeds = [&](int) { return replay::TicketSeed{*seed, ticket.id}; };
  bool finished = false;
  // Once a completed replay has been reported the flag stays true, whatever is reported after it.
  settings.day_played = [&](const replay::Replay& r) { finished = finished || r.completed; };
  app::Session session(settings, &audio, &device, &log);
  session.boot();
  std::ostringstream script;
  testing_support::Autoplay bot(session.world());
  // Recording is switched on before the bot plays, so the script holds the play from its first
  // step.
  bot.record_to(script);
  bot.play_to_the_end(7900);
  EXPECT_TRUE(finished) << "the bot did not finish the day";
  // The closing dump makes the run of the script print the state it ended in.
  return script.str() + "dump\n";
}

// Holds a server that can be stopped and started within a test, and one scratch folder shared by
// every game() run of that test. The account, the tickets and the waiting posts thus pass from one
// run to the next as they would on a player's device.
class GameClientTest : public EachStore {
 protected:
  void SetUp() override {
    EachStore::SetUp();
    // A skip in the base SetUp only returns from that function, so it is checked here before a
    // server is started on a store that is not there.
    if (IsSkipped()) return;
    start_server();
  }
  void TearDown() override {
    // Null when the test stopped the server itself or was skipped.
    if (server_) {
      EXPECT_EQ(server_->stop(), 0);
    }
    EachStore::TearDown();
  }
  // Can be called again after stop_server(). The new process opens the same database, so accounts
  // and tickets are still known.
  void start_server() {
    server_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", database().address(), "--rate-limit", "0"});
    // Worked out at every start, since a new process may listen on another port.
    url_ = "http://127.0.0.1:" + std::to_string(server_->port());
  }
  void stop_server() {
    EXPECT_EQ(server_->stop(), 0);
    // Cleared so that TearDown does not stop the same process twice. url_ is left as it was, so
    // the game still tries the address where nothing answers.
    server_.reset();
  }

  // The game, headless, on the scratch data folder and the server's address.
  GameRun game(const std::string& script, const std::string& extra = "") {
    const auto folder = data_.path();
    // The stream is a temporary and closes here, so the script is complete before the game opens
    // it.
    std::ofstream(folder / "script.txt") << script;
    const std::string command =
        std::string(TRAYRUSH_GAME) + " --headless --script " + (folder / "script.txt").string() +
        " --data-dir " + (folder / "data").string() + " --services " + url_ + " " + extra + " >" +
        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
    GameRun run;
    // Waits for the game to end, so both output files are finished when they are read. The result
    // is a wait status, which has to be decoded before it can be compared with 0.
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(folder / "out.txt");
    run.err = slurp(folder / "err.txt");
    return run;
  }

  // The game's own data folder, a level below the scratch folder, so a test can delete or copy it
  // without touching the script and the outputs beside it.
  std::filesystem::path data() const { return data_.path() / "data"; }

  // The player's id and secret as the game saved them, or two empty strings if there is no file or
  // no such line.
  std::pair<std::string, std::string> account() const {
    const std::string text = slurp(data() / "account.ini");
    std::smatch p, s;
    std::regex_search(text, p, std::regex("player = ([0-9a-f]+)"));
    std::regex_search(text, s, std::regex("secret = ([0-9a-f]+)"));
    // The matches point into text, so they are copied into strings before text goes out of scope.
    return {p.size() > 1 ? p[1].str() : "", s.size() > 1 ? s[1].str() : ""};
  }

  // The first stocked ticket for the day, or nothing if there is none or the file is missing. The
  // game rewrites its stock as it runs, so a test calls this again after a run.
  std::optional<StockedTicket> stocked(int day) const {
    std::ifstream in(data() / "tickets.ini");
    std::string kind, id, seed;
    int d = 0;
    long long expires = 0;
    // Each entry is five words: the kind, the day, the id, the seed and the expiry. Reading stops
    // at the first entry that does not fit this form.
    while (in >> kind >> d >> id >> seed >> expires) {
      if (kind == "ticket" && d == day) return StockedTicket{id, seed};
    }
    return std::nullopt;
  }

  // A client that signs in with the account on disk at the port of the moment. It needs a running
  // server, and one made before a restart would hold the old port.
  ApiClient as_the_game() const {
    ApiClient c(server_->port());
    const auto [player, secret] = account();
    c.use_account(player, secret);
    return c;
  }

  std::size_t waiting_posts() const {
    std::size_t n = 0;
    // With an error code the iterator does not throw when the outbox folder does not exist. It
    // starts at its end, and the count is 0.
    std::error_code ec;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(data() / "outbox", ec)) {
      ++n;
    }
    return n;
  }

  testing_support::TempDir data_;
  std::unique_ptr<ServerProcess> server_;
  std::string url_;
};

TEST_P(GameClientTest, SignsUpOnceKeepingTheAccountPrivateAndNeverShowsTheSecret) {
  const GameRun first = game("step 2\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err;
  struct stat info {};
  ASSERT_EQ(::stat((data() / "account.ini").c_str(), &info), 0);
  // The mask drops the bits for the file's type. What is left, 0600, means that only the owner can
  // read and write the file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const auto [player, secret] = account();
  // The length is checked before the secret is searched for, since an empty or broken account
  // would make the later checks mean nothing.
  ASSERT_EQ(player.size(), 32u) << slurp(data() / "account.ini");
  ASSERT_FALSE(secret.empty());
  EXPECT_NE(slurp(data() / "account.ini").find("[account]"), std::string::npos);
  // The server knows the account by that secret, and the stock holds a ticket for every day.
  EXPECT_EQ(as_the_game().get("/api/v1/players/me/export").status, 200);
  for (int day = 1; day <= 20; ++day) EXPECT_TRUE(stocked(day)) << "day " << day;

  const GameRun again = game("step 2\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(account().first, player) << "a second run made another account";
  // Both streams of both runs are searched, including the dump, which is the fullest thing the
  // game prints.
  for (const GameRun* run : {&first, &again}) {
    EXPECT_EQ(run->out.find(secret), std::string::npos);
    EXPECT_EQ(run->err.find(secret), std::string::npos);
    EXPECT_NE(run->out.find("\"objects\""), std::string::npos) << "no dump";
  }
}

TEST_P(GameClientTest, AScriptedDayIsPlayedOnAStockedTicketAndRankedOnTheBoard) {
  // A short first run signs up and fills the stock. Without it there would be no ticket to build
  // the script on.
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto ticket = stocked(1);
  ASSERT_TRUE(ticket);
  // The script is made from the ticket while it is still in the stock, and the game then plays the
  // same day on it. Taps worked out for one seed would not suit another.
  const GameRun played = game(bot_script(1, *ticket), "--day 1 --seed 1");
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.err.find("day 1 posted, ranked"), std::string::npos) << played.err;
  // Nothing is left in the outbox, so the server's answer was taken before the game ended.
  EXPECT_EQ(waiting_posts(), 0u);

  ApiClient me = as_the_game();
  const auto board = me.get("/api/v1/leaderboards/lb_total_score?limit=10").json();
  ASSERT_EQ(board["entries"].size(), 1u) << board.dump();
  EXPECT_EQ(board["entries"][0]["player"], account().first);
  EXPECT_GT(board["entries"][0]["total"].get<double>(), 0);
  EXPECT_EQ(board["me"]["rank"], 1);
  // The spent ticket left the stock, and a fresh one for the day came in its place.
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto fresh = stocked(1);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh->id, ticket->id);
}

TEST_P(GameClientTest, ADayPlayedWhileTheServerIsDownIsPostedOnceItIsBack) {
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto ticket = stocked(1);
  ASSERT_TRUE(ticket);
  // The bot needs no server, only the ticket, which had to be fetched while the server was up.
  const std::string script = bot_script(1, *ticket);
  stop_server();

  const GameRun offline = game(script, "--day 1 --seed 1");
  ASSERT_EQ(offline.status, 0) << offline.err;
  EXPECT_NE(offline.err.find("cannot be reached"), std::string::npos) << offline.err;
  // The day that could not be sent is kept as one entry in the outbox.
  EXPECT_EQ(waiting_posts(), 1u);

  start_server();
  // One step is enough here: the waiting day goes out as the game starts, with no new play.
  const GameRun back = game("step 1\n");
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_NE(back.err.find("day 1 posted, ranked"), std::string::npos) << back.err;
  EXPECT_EQ(waiting_posts(), 0u);
  // A further run, so that a day sent twice would show up in the export below.
  ASSERT_EQ(game("step 1\n").status, 0);

  const auto held = as_the_game().get("/api/v1/players/me/export").json();
  ASSERT_EQ(held["days"].size(), 1u) << held.dump();
  // The ticket was issued before the server stopped and is still honoured after it, so the day
  // counts as ranked.
  EXPECT_EQ(held["days"][0]["ranked"], true);
  const auto board = as_the_game().get("/api/v1/leaderboards/lb_total_score?limit=10").json();
  EXPECT_EQ(board["me"]["rank"], 1) << board.dump();
}

TEST_P(GameClientTest, AGameThatFirstFindsNoServerSignsUpWhenItComesUp) {
  // Stopped before the game has ever run, so there is neither an account nor a ticket on the
  // device.
  stop_server();
  const GameRun down = game("step 1\ndump\n");
  ASSERT_EQ(down.status, 0) << down.err;
  // No file may be written until a server has given an account. One left half made would keep a
  // later run from signing up.
  EXPECT_FALSE(std::filesystem::exists(data() / "account.ini"));
  // The local services stand in meanwhile.
  EXPECT_NE(down.out.find("\"objects\""), std::string::npos);
  start_server();
  ASSERT_EQ(game("step 1\n").status, 0);
  EXPECT_EQ(as_the_game().get("/api/v1/players/me/export").status, 200);
}

// Answers are taken in between steps, and under a script the sign-in and tickets come before the
// first: the same script on the same ticket dumps the same, whenever the server answers.
TEST_P(GameClientTest, AScriptOnALiveServerDumpsTheSameEachTime) {
  ASSERT_EQ(game("step 1\n").status, 0);
  std::string script;
  // Twelve rounds of 50 steps make 600 steps with a dump after each round, so a difference in
  // timing has twelve places to show.
  for (int i = 0; i < 12; ++i) script += "step 50\ntap 427 300\ndump\n";
  // The day is left before its result, so its ticket stays unused and comes again.
  // Each run starts from the same saved folder (a launch counts itself in the saved game).
  const auto before = data_.path() / "before";
  std::filesystem::copy(data(), before, std::filesystem::copy_options::recursive);
  const GameRun first = game(script, "--day 1 --seed 5");
  // Removed first, because copying alone would leave behind any new files the first run had made.
  std::filesystem::remove_all(data());
  std::filesystem::copy(before, data(), std::filesystem::copy_options::recursive);
  const GameRun second = game(script, "--day 1 --seed 5");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  // Two empty outputs would also be equal, so this makes sure something was dumped.
  EXPECT_NE(first.out.find("\"objects\""), std::string::npos);
}

// A wrong secret (another server's account, or one deleted) must not cost the player the file.
TEST_P(GameClientTest, AnAccountTheServerRefusesIsKeptAndTheGamePlaysOnThisDevice) {
  // The game has not run yet, so the folder for its account file has to be made here.
  std::filesystem::create_directories(data());
  // The id and the secret are read without trouble but belong to no account on this server, so it
  // is the server that turns them down.
  const std::string mine = "[account]\nplayer = 0123abcd\nsecret = 4567ef\n";
  std::ofstream(data() / "account.ini") << mine;
  const GameRun run = game("step 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("refuses this account"), std::string::npos) << run.err;
  // Compared whole: the file must be neither replaced by a new sign-up nor rewritten in another
  // form.
  EXPECT_EQ(slurp(data() / "account.ini"), mine);
  EXPECT_NE(run.out.find("\"objects\""), std::string::npos);
}

int labels_reading(const engine::World& world, const std::string& text) {
  int n = 0;
  for (const auto& label : world.overlay()->labels) n += label.text == text;
  return n;
}

TEST_P(GameClientTest, TheScreensShowTheServersBoardAndSaySoWhenOffline) {
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto ticket = stocked(1);
  ASSERT_TRUE(ticket);
  ASSERT_EQ(game(bot_script(1, *ticket), "--day 1 --seed 1").status, 0);
  const auto total = as_the_game().get("/api/v1/leaderboards/lb_total_score?limit=1").json();
  ASSERT_EQ(total["entries"].size(), 1u);

  // Brings a game to its menu with the fixture's server as its services. url_ is read when this is
  // called, so the second use, after stop_server(), starts a game whose server does not answer.
  const auto menu_of = [&](testing_support::GameWorld& g) {
    g.adjust_settings([&](app::SessionSettings& s) {
      s.services_url = url_;
      s.wait_for_services = true;
    });
    g.boot();
    g.step(330);
  };
  testing_support::GameWorld another_player;
  menu_of(another_player);
  screens::show_leaderboards(another_player.world());
  ASSERT_TRUE(another_player.world().overlay());
  EXPECT_EQ(labels_reading(another_player.world(), "Everyone's best totals: tap one to watch"), 1);
  // The player who posted the day never chose a name, so the board shows "player " and the first
  // six characters of the id.
  EXPECT_EQ(labels_reading(another_player.world(), "player " + account().first.substr(0, 6)), 1);
  EXPECT_EQ(labels_reading(another_player.world(),
                           std::to_string(total["entries"][0]["total"].get<long long>())),
            1);
  // The one ranked player; the one looking has no ranked day, so no row of their own.
  EXPECT_EQ(labels_reading(another_player.world(), "\u221a"), 1);
  EXPECT_EQ(labels_reading(another_player.world(), "0."), 0);
  EXPECT_EQ(labels_reading(another_player.world(), "Offline: scores on this device"), 0);

  // Their name, picked on the board's screen, reaches the server and comes back on the board.
  auto& world = another_player.world();
  another_player.tap(427, 372);
  another_player.step(1);
  ASSERT_TRUE(world.overlay());
  ASSERT_EQ(world.overlay()->name, "name");
  // The suggestions follow from the player's id, so the test can work out the first one itself and
  // then expect it on the plate it taps.
  const std::string chosen = screens::suggested_names(world.platform().services->player_id(), 1)[0];
  EXPECT_EQ(labels_reading(world, chosen), 1);
  another_player.tap(317, 200);
  another_player.step(1);
  EXPECT_FALSE(world.overlay());
  // Asks for the board afresh every time, since it changes as answers arrive, and checks each
  // optional part before using it.
  const auto named = [&] {
    return world.platform().services->online_board() &&
           world.platform().services->online_board()->me &&
           world.platform().services->online_board()->me->name == chosen;
  };
  // Waits at most 200 times 25 ms, about five seconds. The step is as necessary as the sleep,
  // because the game takes in the server's answers between steps.
  for (int i = 0; i < 200 && !named(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    another_player.step(1);
  }
  EXPECT_TRUE(named()) << "the chosen name never came back on the board";
  screens::show_leaderboards(world);
  EXPECT_EQ(labels_reading(world, "Your name: " + chosen + " (tap to choose)"), 1);

  // The server is stopped before the second game is started, so that game never has an answer from
  // it.
  stop_server();
  testing_support::GameWorld offline;
  menu_of(offline);
  screens::show_leaderboards(offline.world());
  ASSERT_TRUE(offline.world().overlay());
  EXPECT_EQ(labels_reading(offline.world(), "Offline: scores on this device"), 1);
  EXPECT_EQ(labels_reading(offline.world(), "Everyone's best totals: tap one to watch"), 0);
  // Closes the leaderboard, so the achievements open on a clear world.
  offline.tap(427, 240);
  offline.step(2);
  screens::show_achievements(offline.world());
  ASSERT_TRUE(offline.world().overlay());
  EXPECT_EQ(labels_reading(offline.world(), "Offline: achievements on this device"), 1);
}

// Steps the game until `done` holds, giving the server time to answer; false if it never did.
template <class Done>
bool step_until(testing_support::GameWorld& game, Done done) {
  // At most 400 rounds of 25 ms, about ten seconds. The condition is tested before each round, so
  // nothing is waited for if it already holds.
  for (int i = 0; i < 400 && !done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    game.step(1);
  }
  // Asked once more, because the last step may have been the one that made it true.
  return done();
}

TEST_P(GameClientTest, ATapOnABoardEntryWatchesThatPlayersBestDayAndAFailedFetchSaysSo) {
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto ticket = stocked(1);
  ASSERT_TRUE(ticket);
  ASSERT_EQ(game(bot_script(1, *ticket), "--day 1 --seed 1").status, 0);

  testing_support::GameWorld other;
  other.adjust_settings([&](app::SessionSettings& s) {
    s.services_url = url_;
    s.wait_for_services = true;
  });
  other.boot();
  other.step(330);
  // Built over the game's world before the board is opened, so that it is there to play the replay
  // a tap brings in.
  app::watch::ReplayRoom room(other.world(), nullptr, {});
  screens::show_leaderboards(other.world());
  ASSERT_TRUE(other.world().overlay());
  // The first cell: the one ranked player.
  const auto first = other.world().overlay()->buttons.at(0);
  EXPECT_GE(first.bottom - first.top, 64);
  other.tap((first.left + first.right) / 2, (first.top + first.bottom) / 2);
  other.step(1);
  // The replay comes from the server, so the game is stepped until it has arrived and the room has
  // begun to show it.
  ASSERT_TRUE(step_until(other, [&] { return room.watching() != nullptr; }))
      << "the entry's day was never watched";
  EXPECT_EQ(room.world().scene_name(), "room_game");
  // The room is stepped here and not the game, since it is the room that runs the watched day.
  for (int i = 0; i < 100; ++i) room.step();
  room.back();
  EXPECT_FALSE(room.watching());

  // The server gone, the board still shown: the tap says so, and the game goes on.
  stop_server();
  screens::show_leaderboards(other.world());
  ASSERT_TRUE(other.world().overlay());
  // The board fetched earlier is still shown, so there is an entry to tap although the server has
  // gone.
  ASSERT_EQ(other.world().overlay()->name, "leaderboards");
  // Uses the box copied from the first showing, as the same board is laid out the same way.
  other.tap((first.left + first.right) / 2, (first.top + first.bottom) / 2);
  other.step(1);
  const auto noted = [&] {
    // The overlay is tested first, because there may be none between the tap and the note.
    return other.world().overlay() && other.world().overlay()->name == "services_note";
  };
  ASSERT_TRUE(step_until(other, noted)) << "no word of the failed fetch";
  EXPECT_EQ(labels_reading(other.world(), "Offline: the replay cannot be fetched"), 1);
  EXPECT_FALSE(room.watching());
  other.tap(427, 240);
  other.step(2);
  EXPECT_FALSE(other.world().overlay());
  // Steps on after the note is closed, to show that the failed fetch left the game running at its
  // menu.
  other.step(30);
  EXPECT_EQ(other.world().scene_name(), "room_menu");
}

// Each dump line of a run's output.
std::vector<nlohmann::json> dumps_of(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The last argument turns exceptions off: a line that is not JSON gives a discarded value,
    // which is no object and is passed over. Other output between the dumps does no harm.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("scene")) dumps.push_back(std::move(j));
  }
  return dumps;
}

// Under a script the fetch of a board's replay is waited for, as the sign-in is: the entry
// tapped, the next step watches the day, and back returns to the menu.
TEST_P(GameClientTest, ABoardEntryTappedInAScriptIsWatchedFromTheNextStep) {
  ASSERT_EQ(game("step 1\n").status, 0);
  const auto ticket = stocked(1);
  ASSERT_TRUE(ticket);
  ASSERT_EQ(game(bot_script(1, *ticket), "--day 1 --seed 1").status, 0);
  std::filesystem::remove_all(data());  // another player, on a fresh device

  // A first run only to find where the leaderboard's button is, so that the test does not rest on
  // a fixed position.
  const GameRun menu = game("step 330\ndump\n");
  ASSERT_EQ(menu.status, 0) << menu.err;
  const auto at_menu = dumps_of(menu.out);
  ASSERT_EQ(at_menu.size(), 1u);
  std::optional<std::pair<double, double>> button;
  for (const auto& o : at_menu[0]["objects"]) {
    if (o["kind"] == "btn_leaderboard" && o.contains("bbox")) {
      // The box is left, top, right, bottom, so its centre is the mean of the first and third and
      // of the second and fourth: 100, 40, 180, 120 would give 140, 80.
      button = {(o["bbox"][0].get<double>() + o["bbox"][2].get<double>()) / 2,
                (o["bbox"][1].get<double>() + o["bbox"][3].get<double>()) / 2};
    }
  }
  ASSERT_TRUE(button) << "no leaderboard button on the menu";
  // Cleared again so that the real run starts as the search for the button did and finds the same
  // menu.
  std::filesystem::remove_all(data());
  std::ostringstream script;
  // Four dumps in order: the board, the day one step after its entry is tapped, the day 60 steps
  // later, and the menu after going back.
  script << "step 330\ntap " << button->first << " " << button->second << "\nstep 2\ndump\n"
         << "tap 267 184\nstep 1\ndump\nstep 60\ndump\nback\nstep 2\ndump\n";
  const GameRun run = game(script.str());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dumps = dumps_of(run.out);
  ASSERT_EQ(dumps.size(), 4u) << run.out;
  EXPECT_EQ(dumps[0]["overlay"], "leaderboards");
  EXPECT_EQ(dumps[1]["scene"], "room_game") << "the tapped entry's day is not watched";
  EXPECT_EQ(dumps[2]["scene"], "room_game");
  // The watched day moved on by exactly the 60 steps of the script, so it keeps pace with the
  // steps and does not run ahead or wait.
  EXPECT_EQ(dumps[2]["step"].get<long>() - dumps[1]["step"].get<long>(), 60);
  EXPECT_EQ(dumps[3]["scene"], "room_menu");
  EXPECT_TRUE(dumps[3]["overlay"].is_null());
}

TEST_P(GameClientTest, ANameChosenWhileTheServerIsDownIsKeptAndSentOnceItIsBack) {
  ASSERT_EQ(game("step 1\n").status, 0);
  stop_server();
  std::string chosen;
  {
    // The block ends this game before the next run opens the same data folder.
    testing_support::GameWorld offline;
    offline.adjust_settings([&](app::SessionSettings& s) {
      // The fixture's folder and not the GameWorld's own, so this game plays under the account
      // made by the run above.
      s.data_dir = data();
      s.services_url = url_;
    });
    offline.boot();
    offline.step(330);
    auto& world = offline.world();
    ASSERT_EQ(world.platform().services->player_id(), account().first);
    chosen = screens::suggested_names(account().first, 1)[0];
    screens::show_name_choice(world);
    offline.tap(317, 200);
    offline.step(1);
    // The new name holds on the device at once, without waiting for the server to agree.
    EXPECT_EQ(world.platform().services->player_name(), chosen);
  }
  const std::string kept = slurp(data() / "name.ini");
  EXPECT_NE(kept.find("chosen = " + chosen), std::string::npos) << kept;
  // This mark is what makes a later run send the name. It turns to yes once the server has taken
  // it.
  EXPECT_NE(kept.find("sent = no"), std::string::npos) << kept;

  start_server();
  const GameRun back = game("step 1\n");
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_NE(back.err.find("the board's name is now \"" + chosen + "\""), std::string::npos)
      << back.err;
  EXPECT_NE(slurp(data() / "name.ini").find("sent = yes"), std::string::npos);
  // Checked on the server's side too, as the game's own files only show what the game believes.
  EXPECT_NE(as_the_game().get("/api/v1/players/me/export").body.find(chosen), std::string::npos);
  // Sent once: the next run has nothing more to send.
  const GameRun later = game("step 1\n");
  EXPECT_EQ(later.err.find("the board's name is now"), std::string::npos) << later.err;
}

// Instantiates the tests above for each kind of store.
SERVER_TEST_ON_EACH_STORE(GameClientTest);

}  // namespace
