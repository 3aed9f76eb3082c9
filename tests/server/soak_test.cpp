// Many posts at once from many players: afterwards the board is exactly the recount of the days
// the server acknowledged (the bench's soak does the same with a million).
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "harness/api_client.hpp"
#include "harness/day_player.hpp"
#include "harness/server_process.hpp"
#include "harness/store_kinds.hpp"
#include "server/database.hpp"
#include "server/secrets.hpp"

namespace {

using server_testing::ApiClient;
using server_testing::EachStore;
using server_testing::ServerProcess;

class SoakTest : public EachStore {};

TEST_P(SoakTest, TheBoardIsTheRecountOfEveryAcknowledgedDay) {
  ServerProcess server({"--db", database().address(), "--rate-limit", "0"});
  constexpr int kPlayers = 40, kRanked = 4, kCopies = 25, kThreads = 8;
  const auto practice = server_testing::play_day(2, server::random_hex(32), "", true);
  ASSERT_TRUE(practice);
  std::vector<ApiClient> players;
  for (int i = 0; i < kPlayers; ++i) {
    ApiClient c(server.port());
    ASSERT_EQ(c.sign_up().status, 201);
    // Kept without its connection, which would hold a server thread until it times out.
    players.emplace_back(0);
    players.back().use_account(c.player(), c.secret());
  }
  // A ranked day for a few, each posted among the copies, some of it twice.
  std::map<size_t, long long> expected;
  std::vector<std::string> ranked(kRanked);
  for (size_t i = 0; i < kRanked; ++i) {
    ApiClient c(server.port());
    c.use_account(players[i].player(), players[i].secret());
    const auto t = c.ticket(1).json();
    ranked[i] = server_testing::play_day(1, t["seed"], t["ticket"], true).value_or("");
  }
  std::atomic<long> created{0}, failed{0};
  std::mutex mutex;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ApiClient c(server.port());
      for (size_t p = static_cast<size_t>(t); p < kPlayers; p += kThreads) {
        c.use_account(players[p].player(), players[p].secret());
        for (int copy = 0; copy < kCopies; ++copy) {
          const bool rank_now = p < kRanked && copy % 10 == 3;
          const std::string text =
              rank_now ? ranked[p] : "# " + std::to_string(copy) + "\n" + *practice;
          const auto a = c.post_day(text);
          if (a.status == 201) ++created;
          if (a.status != 201 && a.status != 200) ++failed;
          if (rank_now && a.status == 201 && a.json()["completed"] == true) {
            std::lock_guard lock(mutex);
            expected[p] = a.json()["points"];
          }
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  server.stop();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(created, kPlayers * kCopies - kRanked * 2);  // each ranked day came three times

  auto db = server::open_database(database().address(), 1);
  long long rows = 0;
  std::map<std::string, long long> board;
  db->read([&](server::Sql& sql) {
    rows = sql.query("SELECT COUNT(*) FROM days").at(0).integer(0);
    for (const auto& row : sql.query("SELECT player, total FROM standings")) {
      board[row.text(0)] = row.integer(1);
    }
  });
  EXPECT_EQ(rows, created);
  std::map<std::string, long long> recount;
  for (const auto& [p, points] : expected) recount[players[p].player()] = points;
  EXPECT_EQ(board, recount);
}

SERVER_TEST_ON_EACH_STORE(SoakTest);

}  // namespace
