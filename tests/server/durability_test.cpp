// Posts while servers die or run side by side: what a server acknowledged is kept, and a day
// counts once however many servers take it.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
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

// Its servers are started with a rate limit of 0, under which 120 sign-ups and the posts after
// them all go through from one address.
class DurabilityTest : public EachStore {
 protected:
  // Hands the server to the caller and keeps none itself, so a test can run two on one database or
  // start a new one after a kill.
  std::unique_ptr<ServerProcess> start() {
    return std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", database().address(), "--rate-limit", "0"});
  }
};

struct Account {
  std::string player, secret;
};

// Signs up n accounts through one server and returns their credentials, which any server on the
// same database accepts.
std::vector<Account> sign_up(int port, int n) {
  std::vector<Account> accounts;
  for (int i = 0; i < n; ++i) {
    ApiClient c(port);
    EXPECT_EQ(c.sign_up().status, 201);
    accounts.push_back({c.player(), c.secret()});
  }
  return accounts;
}

TEST_P(DurabilityTest, AServerKilledDuringPostsLosesNothingItAcknowledged) {
  auto server = start();
  const int port = server->port();
  const auto accounts = sign_up(port, 120);
  // One practice day posted under every account, a comment apart so each is verified in full
  // and the posts are still coming when the server is killed.
  const auto practice = play_day(1, server::random_hex(32), "", true);
  ASSERT_TRUE(practice);
  // Depends only on i, so the post after the restart sends the same bytes as the one before the
  // kill.
  auto text_for = [&](size_t i) { return "# " + std::to_string(i) + "\n" + *practice; };

  std::mutex mutex;
  std::vector<size_t> acknowledged;
  std::atomic<size_t> next{0};
  std::atomic<bool> down{false};
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      // One client for each thread, because use_account() changes the client's state.
      ApiClient c(port);
      // The shared counter gives every account to exactly one thread. The loop ends when the
      // accounts run out or the server is known to be down.
      for (size_t i = next++; i < accounts.size() && !down; i = next++) {
        c.use_account(accounts[i].player, accounts[i].secret);
        const auto a = c.post_day(text_for(i));
        // A post cut off by the kill is not recorded. It may or may not have been stored, and the
        // test asks nothing of it.
        if (a.status == 201) {
          std::lock_guard lock(mutex);
          acknowledged.push_back(i);
        }
      }
    });
  }
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (acknowledged.size() >= 20) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Killed before down is set, so the threads are still posting when it happens. The other way
  // round they could stop first and leave nothing in flight.
  server->kill_hard();
  down = true;
  for (auto& t : posters) t.join();
  const std::vector<size_t> kept = acknowledged;
  // If all 120 had been acknowledged, the kill would have interrupted nothing and the test would
  // prove nothing.
  ASSERT_LT(kept.size(), accounts.size()) << "the server was killed too late to matter";

  server = start();
  for (size_t i : kept) {
    ApiClient c(server->port());
    c.use_account(accounts[i].player, accounts[i].secret);
    const auto again = c.post_day(text_for(i));
    // 200 means the server already holds this day. A 201 would mean it took it as new, so the
    // first copy had been lost.
    EXPECT_EQ(again.status, 200) << "an acknowledged day was lost: " << i;
    EXPECT_EQ(c.get("/api/v1/players/me/export").json()["days"].size(), 1U);
  }
}

TEST_P(DurabilityTest, TwoServersOnOneDatabaseCountEachDayOnce) {
  auto first = start();
  auto second = start();
  const auto accounts = sign_up(first->port(), 4);
  std::vector<std::string> days;
  for (const Account& a : accounts) {
    // The accounts were made through the first server and the tickets come from the second, so
    // both must work from the same stored data.
    ApiClient c(second->port());
    c.use_account(a.player, a.secret);
    const auto t = c.ticket(1).json();
    const auto text = play_day(1, t["seed"], t["ticket"], true);
    ASSERT_TRUE(text);
    days.push_back(*text);
  }
  // Every day goes to both servers at once, from two threads each.
  std::atomic<int> created{0}, repeated{0}, other{0};
  std::vector<std::thread> posters;
  // Four threads post four days each, 16 posts in all. The even threads use the first server and
  // the odd ones the second. One post for each day may create it, which leaves 4 created and 12
  // repeated.
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&, t] {
      ApiClient c(t % 2 ? second->port() : first->port());
      for (size_t i = 0; i < accounts.size(); ++i) {
        c.use_account(accounts[i].player, accounts[i].secret);
        const int status = c.post_day(days[i]).status;
        (status == 201 ? created : status == 200 ? repeated : other) += 1;
      }
    });
  }
  for (auto& t : posters) t.join();
  EXPECT_EQ(created, 4);
  EXPECT_EQ(repeated, 12);
  EXPECT_EQ(other, 0);

  ApiClient reader(first->port());
  const auto entries = reader.get("/api/v1/leaderboards/lb_total_score?limit=10").json()["entries"];
  long long completed = 0;
  for (size_t i = 0; i < accounts.size(); ++i) {
    ApiClient c(second->port());
    c.use_account(accounts[i].player, accounts[i].secret);
    const auto exported = c.get("/api/v1/players/me/export").json();
    ASSERT_EQ(exported["days"].size(), 1U);
    if (exported["days"][0]["completed"] == true) ++completed;
  }
  // The board lists players with a completed day, so its length is compared with the completed
  // days found in the exports and not with a fixed four.
  EXPECT_EQ(static_cast<long long>(entries.size()), completed);
  for (const auto& e : entries) EXPECT_EQ(e["days"], 1);
}

// Instantiates the tests above for each kind of store.
SERVER_TEST_ON_EACH_STORE(DurabilityTest);

}  // namespace
