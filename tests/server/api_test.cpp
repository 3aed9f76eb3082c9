// The API as a client sees it, against the real trayrush-server on each store.
#include <gtest/gtest.h>

#include <regex>

#include "harness/api_client.hpp"
#include "harness/raw_request.hpp"
#include "harness/server_process.hpp"
#include "harness/store_kinds.hpp"

namespace {

using server_testing::ApiClient;
using server_testing::EachStore;
using server_testing::ServerProcess;

// Runs each test against a server process of its own on the store under test. The server is not
// started in SetUp, so that a test can pass its own options. start() must therefore come before
// client(), which reads the port from server_.
class ApiTest : public EachStore {
 protected:
  // The extra options follow the database's address on the server's command line, for example
  // "--rate-limit" and "6".
  void start(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--db", database().address()};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<ServerProcess>(args);
  }
  // Every call gives a client with no account yet, so one test can act as several players. After
  // sign_up() a client sends its own account with its requests.
  ApiClient client() const { return ApiClient(server_->port()); }
  void TearDown() override {
    // A clean exit: under the sanitizers a leak or a fault in the server fails here.
    if (server_) {
      EXPECT_EQ(server_->stop(), 0);
    }
    // The base class comes last, after the server has stopped using the database.
    EachStore::TearDown();
  }

  std::unique_ptr<ServerProcess> server_;
};

TEST_P(ApiTest, SigningUpGivesAnAccountWhoseSecretAloneSignsIn) {
  start();
  ApiClient ana = client();
  const auto made = ana.sign_up(R"({"name": "Ana B"})");
  ASSERT_EQ(made.status, 201) << made.body;
  EXPECT_EQ(made.json()["name"], "Ana B");
  EXPECT_TRUE(std::regex_match(ana.player(), std::regex("[0-9a-f]{32}")));
  EXPECT_TRUE(std::regex_match(ana.secret(), std::regex("[0-9a-f]{64}")));
  EXPECT_EQ(ana.get("/api/v1/players/me/achievements").status, 200);

  ApiClient anonymous = client();
  const auto nameless = anonymous.sign_up();
  ASSERT_EQ(nameless.status, 201) << nameless.body;
  EXPECT_TRUE(nameless.json()["name"].is_null());
  EXPECT_NE(anonymous.player(), ana.player());

  ApiClient forger = client();
  // A real player's id with a secret of the right length, so the refusal has to come from
  // comparing the secret and not from the shape of the header.
  forger.use_account(ana.player(), std::string(64, '0'));
  const auto wrong = forger.get("/api/v1/players/me/export");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_TRUE(wrong.json().contains("error"));
  forger.use_account("", "");
  EXPECT_EQ(forger.get("/api/v1/players/me/achievements").status, 401);
  EXPECT_EQ(forger.post("/api/v1/days", "x").status, 401);
}

TEST_P(ApiTest, ANameOutsideTheRulesIsRefusedAndAGoodOneIsShownAsGiven) {
  start();
  ApiClient ana = client();
  // In turn: characters that are not allowed, a name of 24 characters, a name that is not a
  // string, text that is not JSON, and JSON that is not an object. The client has no account yet,
  // and none of these may create one.
  for (const char* body : {R"({"name": "<img src=x>"})", R"({"name": "a very long name indeed!"})",
                           R"({"name": 5})", "not json", "[]"}) {
    EXPECT_EQ(ana.sign_up(body).status, 400) << body;
  }
  ASSERT_EQ(ana.sign_up().status, 201);
  const auto renamed = ana.post("/api/v1/players/me", "");
  EXPECT_EQ(renamed.status, 404);  // renaming is a PUT
  // A plain HTTP client is used for the PUT, with the account written out in the form the server
  // expects: "Bearer", the player, a colon and the secret.
  httplib::Client http("127.0.0.1", server_->port());
  const auto put = http.Put("/api/v1/players/me",
                            {{"Authorization", "Bearer " + ana.player() + ":" + ana.secret()}},
                            R"({"name": "O'Neil"})", "application/json");
  // The result is empty if no answer came, so it is checked before it is dereferenced.
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 200);
  // Read back through the export, which shows the apostrophe was stored as given and not escaped.
  EXPECT_EQ(ana.get("/api/v1/players/me/export").json()["player"]["name"], "O'Neil");
}

TEST_P(ApiTest, ATicketIsADaysSeedThatExpiresAndOnlyDaysOfTheGameHaveThem) {
  start({"--ticket-lifetime", "3600"});
  ApiClient ana = client();
  ana.sign_up();
  const auto t = ana.ticket(4);
  ASSERT_EQ(t.status, 201) << t.body;
  const auto j = t.json();
  EXPECT_TRUE(std::regex_match(j["seed"].get<std::string>(), std::regex("[0-9a-f]{64}")));
  EXPECT_TRUE(std::regex_match(j["expires"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  EXPECT_FALSE(j["ticket"].get<std::string>().empty());
  // Asking again for the same day returns the same seed. Otherwise a player could go on asking
  // until an easy day came up.
  EXPECT_EQ(ana.ticket(4).json()["seed"], j["seed"]);  // no choosing among seeds
  // Days run from 1 to 20, so 0 and 21 lie just outside. The others are a day given as a string, a
  // missing day, and a body that is not an object.
  for (const char* body : {R"({"day": 0})", R"({"day": 21})", R"({"day": "3"})", "{}", "3"}) {
    EXPECT_EQ(ana.post("/api/v1/tickets", body).status, 400) << body;
  }
}

TEST_P(ApiTest, ABodyThatIsNoReplayIsRefusedWithItsReason) {
  start();
  ApiClient ana = client();
  ana.sign_up();
  // An empty body is a bad request, 400, while text that can be read but is no replay gets 422 and
  // a reason.
  EXPECT_EQ(ana.post_day("").status, 400);
  const auto junk = ana.post_day("hello\nworld\n");
  EXPECT_EQ(junk.status, 422);
  EXPECT_FALSE(junk.json()["error"].get<std::string>().empty());
}

TEST_P(ApiTest, ABodyOverTheLimitIsRefusedWith413) {
  start({"--max-body", "10000"});
  ApiClient ana = client();
  ana.sign_up();
  // One byte over the limit of 10000 set above.
  const auto big = ana.post_day(std::string(10001, 'x'));
  EXPECT_EQ(big.status, 413);
  EXPECT_TRUE(big.json().contains("error"));
  // Under the limit the same kind of body is read and refused as no replay, so the 413 came from
  // the size alone.
  EXPECT_EQ(ana.post_day(std::string(9000, 'x')).status, 422);
}

TEST_P(ApiTest, TooManyRequestsFromOneAddressOrForOnePlayerGet429) {
  start({"--rate-limit", "6"});
  ApiClient ana = client();
  ASSERT_EQ(ana.sign_up().status, 201);
  int limited = 0, answered = 0;
  // Of the six requests allowed, the sign-up took one. The first five of these ten are answered
  // and the last five refused.
  for (int i = 0; i < 10; ++i) {
    const auto a = ana.get("/api/v1/players/me/achievements");
    (a.status == 429 ? limited : answered) += 1;
    if (a.status == 429) {
      EXPECT_TRUE(a.json().contains("error"));
    }
  }
  EXPECT_EQ(answered, 5);  // the sign-up was the first of six
  EXPECT_EQ(limited, 5);
}

TEST_P(ApiTest, APlayerIsLimitedWhicheverAddressesTheRequestsComeFrom) {
  start({"--rate-limit", "4"});
  ApiClient ana = client();
  ASSERT_EQ(ana.sign_up().status, 201);
  // Written out by hand so that request_from() can send the same bytes from an address of the
  // test's choosing.
  const std::string request =
      "GET /api/v1/players/me/achievements HTTP/1.1\r\nHost: x\r\n"
      "Authorization: Bearer " +
      ana.player() + ":" + ana.secret() + "\r\nConnection: close\r\n\r\n";
  std::vector<int> statuses;
  for (int i = 0; i < 6; ++i) {
    const std::string from = "127.0.0." + std::to_string(2 + i);
    statuses.push_back(server_testing::request_from(from, server_->port(), request));
  }
  // Four requests are still answered after the sign-up, so the sign-up did not count against the
  // player.
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 429, 429}));
  // Another player from one of those addresses is still answered.
  EXPECT_EQ(server_testing::request_from("127.0.0.2", server_->port(),
                                         "GET /api/v1/health HTTP/1.1\r\nHost: x\r\n"
                                         "Connection: close\r\n\r\n"),
            200);
}

TEST_P(ApiTest, ExportGivesEverythingHeldAndDeleteLeavesNothing) {
  start();
  ApiClient ana = client();
  ana.sign_up(R"({"name": "Ana"})");
  // Gives the export something to list besides the player.
  ana.ticket(1);
  const auto exported = ana.get("/api/v1/players/me/export");
  ASSERT_EQ(exported.status, 200);
  const auto j = exported.json();
  EXPECT_EQ(j["player"]["id"], ana.player());
  EXPECT_EQ(j["tickets"].size(), 1U);
  // Looks through the raw body, so the secret would be found under any field name.
  EXPECT_EQ(exported.body.find(ana.secret()), std::string::npos);
  const auto gone = ana.remove("/api/v1/players/me");
  EXPECT_EQ(gone.status, 204);
  // Once the account is gone its credentials match nothing, so the answer is 401 and not 404, and
  // a second delete gets the same.
  EXPECT_EQ(ana.get("/api/v1/players/me/export").status, 401);
  EXPECT_EQ(ana.remove("/api/v1/players/me").status, 401);
}

TEST_P(ApiTest, HealthUnknownPathsAndTheEmptyBoard) {
  start();
  ApiClient ana = client();
  EXPECT_EQ(ana.get("/api/v1/health").status, 200);
  const auto unknown = ana.get("/api/v1/nothing");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_TRUE(unknown.json().contains("error"));
  EXPECT_EQ(ana.get("/api/v1/leaderboards/lb_other").status, 404);
  const auto board = ana.get("/api/v1/leaderboards/lb_total_score?limit=5");
  ASSERT_EQ(board.status, 200);
  EXPECT_EQ(board.json()["entries"].size(), 0U);
  // The board itself can be read without an account, but around=me needs to know who is asking.
  EXPECT_EQ(ana.get("/api/v1/leaderboards/lb_total_score?limit=5&around=me").status, 401);
  ana.sign_up();
  const auto mine = ana.get("/api/v1/leaderboards/lb_total_score?limit=5&around=me");
  ASSERT_EQ(mine.status, 200);
  EXPECT_EQ(mine.json()["me"]["player"], ana.player());
  // A player with no ranked day still gets a "me" entry, with a null rank in place of a number.
  EXPECT_TRUE(mine.json()["me"]["rank"].is_null());
  EXPECT_EQ(ana.get("/api/v1/leaderboards/lb_total_score?limit=x").status, 400);
  EXPECT_EQ(ana.get("/api/v1/replays/" + ana.player() + "/3").status, 404);
}

// TEST_P only defines the tests. They run once they are instantiated, here for each kind of store.
SERVER_TEST_ON_EACH_STORE(ApiTest);

}  // namespace
