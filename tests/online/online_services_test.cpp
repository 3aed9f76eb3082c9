// The online services over a transport without threads, as the browser's fetch is: each request
// starts, its answer comes a step later, and take_in() moves the rounds on. The server here is a
// small stand-in that answers the API's shapes; tests/server runs the game against the real one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "online/online_services.hpp"
#include "platform/local_services.hpp"

namespace {

// Holds at most one answer: start() works it out on the spot and answer() hands it over when next
// polled, which gives the gap between request and reply without a thread. Requests are recorded in
// asked even while down is set.
class StandIn final : public online::AsyncHttp {
 public:
  void start(const online::HttpRequest& request) override {
    asked.push_back(request.method + " " + request.path);
    // A default HttpAnswer stands for a server that could not be reached, unlike the 404 given for
    // an unknown path.
    waiting_ = down ? online::HttpAnswer{} : answer_to(request);
  }
  std::optional<online::HttpAnswer> answer() override {
    auto answer = std::move(waiting_);
    // A moved-from optional still holds a value, so without this reset the next poll would return
    // a second, hollow answer.
    waiting_.reset();
    return answer;
  }

  bool down = false;
  std::vector<std::string> asked;
  std::map<std::string, std::string> replays;  // "player/day" -> text

 private:
  online::HttpAnswer answer_to(const online::HttpRequest& r) const {
    if (r.path == "/api/v1/players") return {201, R"({"player": "ab12", "secret": "5ec7"})"};
    if (r.path == "/api/v1/tickets") {
      // start() records the request before this runs, so the count includes it and each ticket
      // gets its own id: a ticket asked for as the second request overall is t2.
      return {201, R"({"ticket": "t)" + std::to_string(asked.size()) + R"(", "seed": ")" +
                       std::string(64, 'a') + R"(", "expires": "2999-01-01T00:00:00Z"})"};
    }
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (r.path.rfind("/api/v1/leaderboards/", 0) == 0) {
      return {200, R"({"entries": [{"rank": 1, "player": "cd34", "name": null, "total": 2760,
                     "days": 3}], "me": {"player": "ab12", "rank": null, "total": 0, "days": 0}})"};
    }
    if (r.path == "/api/v1/players/me/achievements") return {200, R"({"achievements": []})"};
    const std::string replays_at = "/api/v1/replays/";
    if (r.path.rfind(replays_at, 0) == 0) {
      // What follows the prefix is the key: /api/v1/replays/cd34/2 looks up cd34/2.
      const auto it = replays.find(r.path.substr(replays_at.size()));
      return it == replays.end() ? online::HttpAnswer{404, R"({"error": "none"})"}
                                 : online::HttpAnswer{200, it->second};
    }
    return {404, "{}"};
  }
  std::optional<online::HttpAnswer> waiting_;
};

struct Stepped : testing::Test {
  Stepped() {
    auto http = std::make_unique<StandIn>();
    // Taken before http is moved from, so that the tests can still change the server's answers and
    // read what it was asked.
    server = http.get();
    online::OnlineSettings settings;
    settings.days = 3;
    services = std::make_unique<online::OnlineServices>(settings, std::move(http), local, nullptr);
  }
  // Steps until the round in progress is over.
  void steps(int n = 40) {
    // Steps beyond the end of a round do no harm: the first test checks that they send no further
    // request.
    for (int i = 0; i < n; ++i) services->take_in();
  }

  // Declared before services, which is given it, because members are destroyed in reverse order
  // and local must go last.
  platform::LocalServices local{std::nullopt, true, nullptr};
  StandIn* server = nullptr;
  std::unique_ptr<online::OnlineServices> services;
};

TEST_F(Stepped, TheFirstRoundSignsInStocksTicketsAndKeepsTheBoardItFetched) {
  services->sign_in();
  EXPECT_FALSE(services->signed_in()) << "a request answered before any step";
  steps();
  EXPECT_TRUE(services->signed_in());
  EXPECT_EQ(services->player_id(), "ab12");
  EXPECT_EQ(services->tickets_in_stock(), 3u);
  ASSERT_TRUE(services->online_board());
  ASSERT_EQ(services->online_board()->top.size(), 1u);
  EXPECT_EQ(services->online_board()->top[0].player, "cd34");
  EXPECT_TRUE(services->achievements_online());
  // One round, then nothing until one is due.
  const auto asked = server->asked.size();
  steps();
  EXPECT_EQ(server->asked.size(), asked);
}

TEST_F(Stepped, AnEntrysReplayIsTheFurthestDayThePlayerHasOne) {
  // Only day 2 has a replay, while the board's row says 3 days: the fetch asks for cd34/3, gets a
  // 404 and goes on to cd34/2.
  server->replays["cd34/2"] = "a day's text";
  services->sign_in();
  steps();
  services->fetch_replay(services->online_board()->top[0]);
  steps();
  const auto fetched = services->take_fetched_replay();
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->text, "a day's text");
  EXPECT_FALSE(services->take_fetched_replay()) << "taken twice";
  EXPECT_EQ(std::count(server->asked.begin(), server->asked.end(), "GET /api/v1/replays/cd34/3"),
            1);
}

TEST_F(Stepped, AReplayAskedForWhileTheServerIsDownSaysSoAndTheBoardGoes) {
  services->sign_in();
  steps();
  // A copy rather than a reference, since the board it comes from is dropped once the server is
  // found to be down.
  const auto row = services->online_board()->top[0];
  server->down = true;
  services->fetch_replay(row);
  steps();
  const auto fetched = services->take_fetched_replay();
  ASSERT_TRUE(fetched);
  EXPECT_TRUE(fetched->text.empty());
  EXPECT_EQ(fetched->error, "Offline: the replay cannot be fetched");
  EXPECT_FALSE(services->online_board());
  // A row with nothing to ask for is answered at once.
  services->fetch_replay({1, "not hex", "", 10, 2, true});
  // There is no steps() before this, so the answer has to be there without a call to take_in().
  ASSERT_TRUE(services->take_fetched_replay());
}

}  // namespace
