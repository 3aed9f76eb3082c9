// trayrush-server: the online game services, and the browser build with --web.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <iostream>
#include <thread>

#include "server/api.hpp"
#include "server/database.hpp"
#include "server/options.hpp"
#include "server/replay_verifier.hpp"
#include "server/secrets.hpp"
#include "server/site.hpp"

namespace {

// Connections kept alive each hold a thread, so there are many more of them than cores.
constexpr int kHttpThreadsPerCore = 8;
constexpr int kMinHttpThreads = 32;
constexpr size_t kQueuedDaysPerVerifier = 64;
constexpr int kMaxConnections = 32;
// How often the thread that waits for SIGINT and SIGTERM looks whether the server ended anyway.
constexpr long kStopperTickNs = 200'000'000;
constexpr size_t kKeepAliveRequests = 100000;
// A stop waits this long at most for an idle kept-alive connection to go.
constexpr time_t kKeepAliveSeconds = 5;

int run(const server::Options& options) {
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const int verifiers = options.verifiers > 0 ? options.verifiers : cores;
  const int http_threads = options.http_threads > 0
                               ? options.http_threads
                               : std::max(kMinHttpThreads, kHttpThreadsPerCore * cores);

  // Enough connections for every verifier and the reads beside them, few enough that several
  // processes fit in PostgreSQL's default hundred.
  auto db = server::open_database(options.db, std::min(kMaxConnections, 2 * cores + 2));
  db->migrate();
  server::StoreRules rules;
  rules.ticket_lifetime = options.ticket_lifetime;
  server::Store store(*db, rules, [] { return static_cast<long long>(std::time(nullptr)); });
  server::VerifierPool pool(server::replay_verifier(), verifiers,
                            kQueuedDaysPerVerifier * static_cast<size_t>(verifiers));
  server::ApiLimits limits;
  limits.requests_per_minute = options.rate_limit;
  limits.verify_wait = std::chrono::milliseconds(options.verify_wait_ms);
  limits.verdicts_kept = static_cast<size_t>(options.verdict_cache);
  server::Api api(store, pool, limits);

  httplib::Server http;
  http.new_task_queue = [http_threads] {
    return new httplib::ThreadPool(static_cast<size_t>(http_threads));
  };
  http.set_payload_max_length(static_cast<size_t>(options.max_body));
  // httplib's default closes a connection after five requests, and each new connection of a
  // busy client then queues behind the library's short listen backlog.
  http.set_keep_alive_max_count(kKeepAliveRequests);
  http.set_keep_alive_timeout(kKeepAliveSeconds);
  // An answer goes out in more than one write; Nagle's wait for the client's delayed ACK would
  // add 40 ms to every answer on a kept-alive connection.
  http.set_tcp_nodelay(true);
  server::install_common_answers(http);
  api.install(http);
  if (!options.web.empty()) server::install_site(http, options.web);

  // httplib listens with a backlog of five: a burst of new connections beyond it has its SYNs
  // dropped and waits a second for the retry. The listening socket is the first one made.
  int listening = -1;
  http.set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    if (listening < 0) listening = sock;
  });
  int port = options.port;
  if (port == 0) {
    port = http.bind_to_any_port(options.host);
  } else if (!http.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port <= 0) {
    std::cerr << "trayrush-server: cannot listen on " << options.host << ":" << options.port
              << "\n";
    return 1;
  }

  if (listening >= 0) ::listen(listening, SOMAXCONN);

  // SIGINT and SIGTERM end the server between requests; a day being posted is answered first.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  std::atomic<bool> ended{false};
  std::thread stopper([&] {
    const timespec tick{0, kStopperTickNs};
    while (!ended) {
      if (sigtimedwait(&stops, nullptr, &tick) > 0) {
        // A stop asked before the listening loop runs would be forgotten by it: wait for it.
        while (!ended && !http.is_running()) nanosleep(&tick, nullptr);
        http.stop();
        return;
      }
    }
  });
  std::cout << "trayrush-server listening on http://" << options.host << ":" << port << "/ with "
            << options.db << std::endl;
  http.listen_after_bind();
  ended = true;
  stopper.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  const auto options = server::parse_options(argc, argv, status);
  if (!options) return status;
  if (!server::start_secrets()) {
    std::cerr << "trayrush-server: libsodium cannot start\n";
    return 1;
  }
  // Blocked before any thread starts, so only the stopper ever takes them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    return run(*options);
  } catch (const std::exception& e) {
    std::cerr << "trayrush-server: " << e.what() << "\n";
    return 1;
  }
}
