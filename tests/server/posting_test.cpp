// Days played by the game and posted to the real server: only what the game's own code
// reproduces counts, once, and only on the player's own ticket.
#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

#include "harness/api_client.hpp"
#include "harness/day_player.hpp"
#include "harness/server_process.hpp"
#include "harness/store_kinds.hpp"
#include "server/secrets.hpp"

namespace {

using server_testing::ApiClient;
using server_testing::EachStore;
using server_testing::play_day;
using server_testing::ServerProcess;

// Gives each test a server process of its own on the store under test. The rate limit is 0, which
// lets every request through, so bursts of posts from one address are not turned away.
class PostingTest : public EachStore {
 protected:
  void SetUp() override {
    EachStore::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be checked
    // again here before a server is started on the store.
    if (IsSkipped()) return;
    server_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", database().address(), "--rate-limit", "0"});
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too, and then there is no server. The process is stopped
    // before the base class clears up the store it was given, and has to exit with 0.
    if (server_) {
      EXPECT_EQ(server_->stop(), 0);
    }
    EachStore::TearDown();
  }
  ApiClient signed_up() {
    ApiClient c(server_->port());
    EXPECT_EQ(c.sign_up().status, 201);
    return c;
  }
  // A day played on a fresh ticket of the player's.
  std::string ranked_day(ApiClient& player, int day, bool play_well = true) {
    // The seed and the ticket come from the same answer and go into the day together.
    const auto t = player.ticket(day).json();
    const auto text = play_day(day, t["seed"], t["ticket"], play_well);
    // A function that returns a value cannot use ASSERT, so a day that could not be played is
    // recorded as a failure and goes on as an empty text.
    EXPECT_TRUE(text);
    return text.value_or("");
  }
  nlohmann::json board(ApiClient& c, const std::string& query = "limit=10") {
    return c.get("/api/v1/leaderboards/lb_total_score?" + query).json();
  }

  std::unique_ptr<ServerProcess> server_;
};

// Follows one day through all that it touches: the post, a repeat of it, the board, the
// achievements and the replay.
TEST_P(PostingTest, ARankedDayCountsOnceAndComesBackToWatch) {
  ApiClient ana = signed_up();
  // The bot wins day 1 on nearly every seed; a lost one is posted and played again.
  std::string day1;
  server_testing::Answer posted;
  // Each round asks for a new ticket, because posting a lost day uses up the one it was played on.
  for (int attempt = 0; attempt < 5; ++attempt) {
    day1 = ranked_day(ana, 1);
    posted = ana.post_day(day1);
    if (posted.json()["completed"] == true) break;
  }
  ASSERT_EQ(posted.status, 201) << posted.body;
  const auto j = posted.json();
  EXPECT_EQ(j["day"], 1);
  EXPECT_EQ(j["verified"], true);
  EXPECT_EQ(j["ranked"], true);
  ASSERT_EQ(j["completed"], true) << "the bot lost day 1";
  const long long points = j["points"];
  EXPECT_GT(points, 0);

  // The same text again answers 200 where the first answered 201, with the same points, and the
  // board below still shows them once.
  const auto again = ana.post_day(day1);
  EXPECT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(again.json()["points"], points);

  const auto b = board(ana, "limit=10&around=me");
  ASSERT_EQ(b["entries"].size(), 1U);
  EXPECT_EQ(b["entries"][0]["total"], points);
  EXPECT_EQ(b["entries"][0]["days"], 1);
  EXPECT_EQ(b["entries"][0]["rank"], 1);
  EXPECT_EQ(b["me"]["player"], ana.player());

  const auto achievements = ana.get("/api/v1/players/me/achievements").json()["achievements"];
  // The whole list comes back, earned or not. Completing day 1 brings ach_recipe4 to 100 and
  // leaves the other nine at 0.
  ASSERT_EQ(achievements.size(), 10U);
  for (const auto& a : achievements) {
    EXPECT_EQ(a["percent"], a["id"] == "ach_recipe4" ? 100 : 0) << a["id"];
  }
  const auto watch = ana.get("/api/v1/replays/" + ana.player() + "/1", false);
  EXPECT_EQ(watch.status, 200);
  // The replay is the posted text byte for byte, not one written anew from the verdict.
  EXPECT_EQ(watch.body, day1);
}

// Changes a true day in two ways, first its claimed points and then its moves, and expects both to
// be refused without using up the ticket.
TEST_P(PostingTest, AClaimTheDayDoesNotReproduceIsRefusedWith422) {
  ApiClient ana = signed_up();
  const std::string day1 = ranked_day(ana, 1);
  const auto forged = ana.post_day(server_testing::with_claimed_points(day1, 99999));
  EXPECT_EQ(forged.status, 422) << forged.body;
  EXPECT_FALSE(forged.json()["error"].get<std::string>().empty());
  // Takes out the first tap only. The match includes the newline on both sides, so one is put back
  // to keep the neighbouring lines apart.
  const auto tapped = std::regex_replace(day1, std::regex("\ntap [0-9.]+ [0-9.]+\n"), "\n",
                                         std::regex_constants::format_first_only);
  EXPECT_EQ(ana.post_day(tapped).status, 422);
  EXPECT_EQ(board(ana)["entries"].size(), 0U);
  EXPECT_EQ(ana.post_day(day1).status, 201);  // the ticket is still good for the true day
}

// Both days are played on the one ticket of Ana's and differ only in how well the bot plays.
TEST_P(PostingTest, AnotherPlayersTicketOrAUsedOneIsRefusedWith422) {
  ApiClient ana = signed_up();
  ApiClient bo = signed_up();
  const auto t = ana.ticket(1).json();
  const auto good = play_day(1, t["seed"], t["ticket"], true);
  const auto lazy = play_day(1, t["seed"], t["ticket"], false);
  ASSERT_TRUE(good && lazy);

  // Bo's refused attempt must leave the ticket unused, since Ana's own post on it is accepted
  // right after.
  const auto stolen = bo.post_day(*good);
  EXPECT_EQ(stolen.status, 422) << stolen.body;

  // A failed day is accepted and spends the ticket, so the good day cannot replace it afterwards
  // and the board stays empty.
  const auto first = ana.post_day(*lazy);
  ASSERT_EQ(first.status, 201) << first.body;
  EXPECT_EQ(first.json()["completed"], false);
  const auto reused = ana.post_day(*good);
  EXPECT_EQ(reused.status, 422) << reused.body;
  EXPECT_EQ(board(ana)["entries"].size(), 0U);
}

TEST_P(PostingTest, ADayOnASeedOfNoTicketIsKeptAsPracticeOffTheBoard) {
  ApiClient ana = signed_up();
  // A random seed with an empty ticket is a day the server never handed out.
  const auto practice = play_day(1, server::random_hex(32), "", true);
  ASSERT_TRUE(practice);
  const auto posted = ana.post_day(*practice);
  ASSERT_EQ(posted.status, 201) << posted.body;
  EXPECT_EQ(posted.json()["ranked"], false);
  EXPECT_EQ(posted.json()["verified"], true);
  const auto b = board(ana, "limit=10&around=me");
  EXPECT_EQ(b["entries"].size(), 0U);
  // The player still gets an entry of their own, with a null rank.
  EXPECT_TRUE(b["me"]["rank"].is_null());
  EXPECT_EQ(ana.get("/api/v1/replays/" + ana.player() + "/1").body, *practice);
}

TEST_P(PostingTest, TheBoardSumsEachDayNumbersBestAcrossPlayers) {
  ApiClient ana = signed_up();
  ApiClient bo = signed_up();
  // The expected totals are added up from the server's own answers, and only from completed days,
  // as the bot may lose one.
  long long ana_total = 0, bo_total = 0;
  for (int day : {1, 2}) {
    const auto a = ana.post_day(ranked_day(ana, day)).json();
    if (a["completed"] == true) ana_total += a["points"].get<long long>();
  }
  const auto b = bo.post_day(ranked_day(bo, 1)).json();
  if (b["completed"] == true) bo_total += b["points"].get<long long>();
  bo.post_day(ranked_day(bo, 1, false));  // a failed replay of the day takes nothing away
  const auto entries = board(ana)["entries"];
  ASSERT_EQ(entries.size(), 2U);
  // On equal totals Ana is expected first, because her days were posted before Bo's.
  EXPECT_EQ(entries[0]["player"], ana_total >= bo_total ? ana.player() : bo.player());
  EXPECT_EQ(entries[0]["total"], std::max(ana_total, bo_total));
  EXPECT_EQ(entries[1]["total"], std::min(ana_total, bo_total));
  EXPECT_EQ(entries[0]["days"], ana_total >= bo_total ? 2 : 1);
}

// The new process is built before the assignment lets go of the one from SetUp, so for a moment
// both exist on the same database.
TEST_P(PostingTest, APostWhoseVerdictIsLateIsToldToComeBackAndNothingIsKept) {
  // One verifier and a wait of 1 ms: of sixteen days posted at once, the last in the queue
  // waits for fifteen re-runs.
  server_ = std::make_unique<ServerProcess>(
      std::vector<std::string>{"--db", database().address(), "--rate-limit", "0", "--verify-wait",
                               "1", "--verifiers", "1", "--verdict-cache", "0"});
  ApiClient ana = signed_up();
  // A practice day needs no ticket, so one played day can serve all sixteen posts.
  const auto day = play_day(1, server::random_hex(32), "", true);
  ASSERT_TRUE(day);
  std::atomic<int> created{0}, late{0}, other{0};
  std::vector<std::thread> posters;
  for (int i = 0; i < 16; ++i) {
    posters.emplace_back([&, i] {
      ApiClient c(server_->port());
      c.use_account(ana.player(), ana.secret());
      // The leading line with the thread's number makes each text different. Equal texts would be
      // repeats, answered 200 and counted under other.
      const auto a = c.post_day("# " + std::to_string(i) + "\n" + *day);
      if (a.status == 201) {
        ++created;
      } else if (a.status == 503 && a.headers.count("Retry-After") == 1) {
        ++late;
      } else {
        ++other;
      }
    });
  }
  for (auto& t : posters) t.join();
  // How many posts get through depends on the machine, so at least one late answer is asked for
  // and no exact number.
  EXPECT_GT(late, 0);
  EXPECT_EQ(other, 0);
  // The export holds as many days as there were 201 answers, so a post answered 503 left no day
  // behind.
  EXPECT_EQ(static_cast<int>(ana.get("/api/v1/players/me/export").json()["days"].size()),
            created.load());
}

SERVER_TEST_ON_EACH_STORE(PostingTest);

}  // namespace
