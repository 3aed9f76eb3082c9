// trayrush-server under load, each figure beside its floor from the same run:
// - verified posts a second, and their latency, with 2 verifiers and one per core; floor: the
//   verifier alone on as many threads, in process, with no HTTP and no store;
// - board reads on 10,000 players and 200,000 days on SQLite: as many as the server answers,
//   and the latency at a steady 2,000 a second; floor: the health check under the same load;
// - the same with two server processes on one PostgreSQL database;
// - a soak of many posts (TRAYRUSH_SOAK_DAYS, 1,000,000 by default), mostly the same few replays
//   under many players, checked against a recount of the days.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "board_fill.hpp"
#include "harness/api_client.hpp"
#include "harness/day_player.hpp"
#include "harness/server_process.hpp"
#include "load.hpp"
#include "replay/verify.hpp"
#include "server/database.hpp"
#include "server/secrets.hpp"

namespace {

using server_bench::LoadResult;
using server_testing::ApiClient;
using server_testing::ServerProcess;

const int kCores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

class Scratch {
 public:
  Scratch() {
    path_ =
        std::filesystem::temp_directory_path() / ("trayrush-server-bench-" + server::random_hex(6));
    std::filesystem::create_directories(path_);
  }
  ~Scratch() {
    std::error_code e;
    std::filesystem::remove_all(path_, e);
  }
  std::string db() const { return "sqlite:" + (path_ / "services.db").string(); }

 private:
  std::filesystem::path path_;
};

// A completed day of the bot's, on a seed of no ticket: verified in full on every post.
const std::string& practice_day() {
  static const std::string text = [] {
    for (int attempt = 0; attempt < 10; ++attempt) {
      auto day = server_testing::play_day(1, server::random_hex(32), "", true);
      if (day && day->find("result completed") != std::string::npos) return *day;
    }
    return std::string();
  }();
  return text;
}

void report(benchmark::State& state, const std::string& prefix, const LoadResult& r) {
  state.counters[prefix + "per_s"] = r.per_second;
  state.counters[prefix + "p50_ms"] = r.p50_ms;
  state.counters[prefix + "p99_ms"] = r.p99_ms;
  state.counters[prefix + "failed"] = static_cast<double>(r.failures);
}

// A copy of the day that hashes apart: a comment line changes the text, not the day.
std::string copy_of(const std::string& day, long n) {
  return "# copy " + std::to_string(n) + "\n" + day;
}

void BM_VerifiedPosts(benchmark::State& state) {
  const int verifiers = static_cast<int>(state.range(0));
  // Pinned: the whole server (its HTTP threads and the store's too) on that many cores, so the
  // figure per core is the whole cost of a post. Otherwise only the verifiers are counted.
  const bool pinned = state.range(1) != 0;
  const std::string& day = practice_day();
  if (day.empty()) return state.SkipWithError("the bot completed no day");
  const long posts = 250L * verifiers;
  for (auto _ : state) {
    Scratch scratch;
    ServerProcess server({"--db", scratch.db(), "--rate-limit", "0", "--verifiers",
                          std::to_string(verifiers), "--verdict-cache", "0"});
    if (pinned) {
      const std::string cores = "0-" + std::to_string(verifiers - 1);
      const std::string pin =
          "taskset -a -cp " + cores + " " + std::to_string(server.pid()) + " >/dev/null";
      if (std::system(pin.c_str()) != 0) return state.SkipWithError("taskset failed");
    }
    std::vector<std::pair<std::string, std::string>> accounts;
    for (int i = 0; i < 64; ++i) {
      ApiClient c(server.port());
      c.sign_up();
      accounts.emplace_back(c.player(), c.secret());
    }
    // Enough posters that the verifiers stay busy while finished posts wait for their commit.
    const int workers = 4 * verifiers;
    std::vector<std::unique_ptr<ApiClient>> clients;
    for (int w = 0; w < workers; ++w) clients.push_back(std::make_unique<ApiClient>(server.port()));
    const LoadResult posted = server_bench::closed_loop(workers, posts, [&](int w, long n) {
      const auto& account = accounts[static_cast<size_t>(n) % accounts.size()];
      clients[static_cast<size_t>(w)]->use_account(account.first, account.second);
      return clients[static_cast<size_t>(w)]->post_day(copy_of(day, n)).status == 201;
    });
    const LoadResult floor = server_bench::closed_loop(verifiers, posts, [&](int, long n) {
      return replay::verify_replay(copy_of(day, n)).valid();
    });
    state.SetIterationTime(static_cast<double>(posts) / std::max(posted.per_second, 1e-9));
    report(state, "posts_", posted);
    report(state, "floor_verify_", floor);
    state.counters["posts_per_s_per_core"] = posted.per_second / verifiers;
    state.counters["goal_per_s_per_core"] = 150;
  }
}
BENCHMARK(BM_VerifiedPosts)
    ->ArgNames({"verifiers", "pinned"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({kCores, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Two server processes on one PostgreSQL database (a scratch cluster of its own), half the
// cores' verifiers each, posts shared between them as a load balancer would.
void BM_VerifiedPostsTwoServersOnPostgres(benchmark::State& state) {
  const std::string& day = practice_day();
  if (day.empty()) return state.SkipWithError("the bot completed no day");
  const int each = std::max(1, kCores / 2);
  const long posts = 250L * 2 * each;
  for (auto _ : state) {
    const std::string cluster = std::filesystem::temp_directory_path().string() +
                                "/trayrush-postgres-bench-" + server::random_hex(6);
    const std::string script = std::string(TRAYRUSH_SOURCE_DIR) + "/script/scratch-postgres";
    std::string address;
    if (FILE* out = popen((script + " start " + cluster).c_str(), "r")) {
      char line[512] = {};
      if (fgets(line, sizeof line, out)) address = line;
      pclose(out);
    }
    while (!address.empty() && (address.back() == '\n' || address.back() == ' ')) {
      address.pop_back();
    }
    if (address.empty()) return state.SkipWithError("no scratch PostgreSQL cluster");
    LoadResult posted;
    {
      std::vector<std::unique_ptr<ServerProcess>> servers;
      for (int i = 0; i < 2; ++i) {
        servers.push_back(std::make_unique<ServerProcess>(
            std::vector<std::string>{"--db", address, "--rate-limit", "0", "--verifiers",
                                     std::to_string(each), "--verdict-cache", "0"}));
      }
      std::vector<std::pair<std::string, std::string>> accounts;
      for (int i = 0; i < 64; ++i) {
        ApiClient c(servers[static_cast<size_t>(i % 2)]->port());
        c.sign_up();
        accounts.emplace_back(c.player(), c.secret());
      }
      const int workers = 4 * 2 * each;
      std::vector<std::unique_ptr<ApiClient>> clients;
      for (int w = 0; w < workers; ++w) {
        clients.push_back(std::make_unique<ApiClient>(servers[static_cast<size_t>(w % 2)]->port()));
      }
      posted = server_bench::closed_loop(workers, posts, [&](int w, long n) {
        const auto& account = accounts[static_cast<size_t>(n) % accounts.size()];
        clients[static_cast<size_t>(w)]->use_account(account.first, account.second);
        return clients[static_cast<size_t>(w)]->post_day(copy_of(day, n)).status == 201;
      });
    }
    std::system((script + " stop " + cluster).c_str());
    const LoadResult floor = server_bench::closed_loop(2 * each, posts, [&](int, long n) {
      return replay::verify_replay(copy_of(day, n)).valid();
    });
    state.SetIterationTime(static_cast<double>(posts) / std::max(posted.per_second, 1e-9));
    report(state, "posts_", posted);
    report(state, "floor_verify_", floor);
    state.counters["posts_per_s_per_core"] = posted.per_second / (2 * each);
  }
}
BENCHMARK(BM_VerifiedPostsTwoServersOnPostgres)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BoardReads(benchmark::State& state) {
  for (auto _ : state) {
    Scratch scratch;
    const auto accounts =
        server_bench::fill_board(scratch.db().substr(7).insert(0, "sqlite:"), 10000, 20, 200);
    ServerProcess server({"--db", scratch.db(), "--rate-limit", "0"});
    constexpr int kWorkers = 16;
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int w = 0; w < kWorkers; ++w) clients.push_back(server.client());
    // Half the reads are the top ten, half a player's own place with the ranks around it.
    auto board = [&](int w, long n) {
      auto& c = *clients[static_cast<size_t>(w)];
      if (n % 2 == 0) {
        const auto r = c.Get("/api/v1/leaderboards/lb_total_score?limit=10");
        return r && r->status == 200;
      }
      const auto& a = accounts[static_cast<size_t>(n / 2) % accounts.size()];
      const auto r = c.Get("/api/v1/leaderboards/lb_total_score?limit=10&around=me",
                           {{"Authorization", "Bearer " + a.player + ":" + a.secret}});
      return r && r->status == 200;
    };
    auto health = [&](int w, long) {
      const auto r = clients[static_cast<size_t>(w)]->Get("/api/v1/health");
      return r && r->status == 200;
    };
    const LoadResult most = server_bench::closed_loop(kWorkers, 40000, board);
    const LoadResult most_floor = server_bench::closed_loop(kWorkers, 40000, health);
    const auto span = std::chrono::seconds(5);
    const LoadResult steady = server_bench::open_loop(kWorkers, 2000, span, board);
    const LoadResult steady_floor = server_bench::open_loop(kWorkers, 2000, span, health);
    state.SetIterationTime(static_cast<double>(most.requests) / std::max(most.per_second, 1e-9));
    report(state, "reads_", most);
    report(state, "floor_health_", most_floor);
    report(state, "at_2000_", steady);
    report(state, "floor_at_2000_", steady_floor);
    state.counters["goal_p99_ms_at_2000"] = 10;
  }
}
BENCHMARK(BM_BoardReads)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

long soak_days() {
  const char* text = std::getenv("TRAYRUSH_SOAK_DAYS");
  return text ? std::max(1L, std::atol(text)) : 1000000L;
}

// Players post the same few days over and over under accounts of their own; some post ranked
// days on their tickets. Then the board must be the recount of what was acknowledged.
void BM_Soak(benchmark::State& state) {
  const std::string& day = practice_day();
  if (day.empty()) return state.SkipWithError("the bot completed no day");
  const long total = soak_days();
  for (auto _ : state) {
    Scratch scratch;
    ServerProcess server({"--db", scratch.db(), "--rate-limit", "0"});
    constexpr int kRanked = 20, kWorkers = 32;
    const long players = std::min(20000L, total);
    std::vector<std::pair<std::string, std::string>> accounts(static_cast<size_t>(players));
    std::vector<std::unique_ptr<ApiClient>> signers;
    for (int w = 0; w < kWorkers; ++w)
      signers.push_back(std::make_unique<ApiClient>(server.port()));
    server_bench::closed_loop(kWorkers, players, [&](int w, long n) {
      auto& c = *signers[static_cast<size_t>(w)];
      const bool made = c.sign_up().status == 201;
      accounts[static_cast<size_t>(n)] = {c.player(), c.secret()};
      return made;
    });
    // A few ranked days, played on their players' tickets.
    std::vector<std::string> ranked;
    for (int i = 0; i < kRanked; ++i) {
      ApiClient c(server.port());
      c.use_account(accounts[static_cast<size_t>(i)].first,
                    accounts[static_cast<size_t>(i)].second);
      const auto t = c.ticket(1).json();
      ranked.push_back(server_testing::play_day(1, t["seed"], t["ticket"], true).value_or(""));
    }
    // Texts of the same practice day that differ in a comment: each account posts each once.
    const long per_account = (total + players - 1) / players;
    std::vector<std::unique_ptr<ApiClient>> clients;
    for (int w = 0; w < kWorkers; ++w)
      clients.push_back(std::make_unique<ApiClient>(server.port()));
    std::atomic<long> created{0}, repeated{0};
    const LoadResult r = server_bench::closed_loop(kWorkers, total, [&](int w, long n) {
      auto& c = *clients[static_cast<size_t>(w)];
      const size_t who = static_cast<size_t>(n % players);
      c.use_account(accounts[who].first, accounts[who].second);
      const bool post_ranked = who < static_cast<size_t>(kRanked) && n < players;
      const std::string text =
          post_ranked ? ranked[who] : copy_of(day, (n / players) % per_account);
      const int status = c.post_day(text).status;
      (status == 201 ? created : repeated) += status == 201 || status == 200 ? 1 : 0;
      return status == 201 || status == 200;
    });
    server.stop();
    // The recount: every acknowledged new day is one row, and the board is the sum over day
    // numbers of each player's best ranked completed day.
    auto db = server::open_database(scratch.db(), 1);
    long long rows = 0, mismatches = 0;
    db->read([&](server::Sql& sql) {
      rows = sql.query("SELECT COUNT(*) FROM days").at(0).integer(0);
      mismatches =
          sql.query(
                 "SELECT COUNT(*) FROM (SELECT player, SUM(best) AS total FROM (SELECT player, "
                 "day, MAX(points) AS best FROM days WHERE ranked = 1 AND completed = 1 GROUP BY "
                 "player, day) b GROUP BY player) r LEFT JOIN standings s ON s.player = r.player "
                 "WHERE s.total IS NULL OR s.total != r.total")
              .at(0)
              .integer(0) +
          sql.query(
                 "SELECT COUNT(*) FROM standings WHERE player NOT IN (SELECT player FROM days "
                 "WHERE ranked = 1 AND completed = 1)")
              .at(0)
              .integer(0);
    });
    state.SetIterationTime(static_cast<double>(total) / std::max(r.per_second, 1e-9));
    report(state, "posts_", r);
    state.counters["days_acknowledged"] = static_cast<double>(created);
    state.counters["days_kept"] = static_cast<double>(rows);
    state.counters["board_mismatches"] = static_cast<double>(mismatches);
    state.counters["repeats"] = static_cast<double>(repeated);
    if (rows != created || mismatches != 0) state.SkipWithError("the board is not the recount");
  }
}
BENCHMARK(BM_Soak)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
