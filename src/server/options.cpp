/*
 * Turns the command line into Options, with the struct's initial values as the defaults of options
 * not given. CLI11 checks each value as it parses; the listen address is split afterwards, since
 * it fills two fields.
 */
#include "server/options.hpp"

#include <CLI/CLI.hpp>

namespace server {

namespace {

// Splits at the last colon, so "[::1]:8080" gives the host "[::1]" and port 8080. Host and port
// are already written when a port such as 70000 is refused, so the caller must drop the options on
// false.
bool split_listen(const std::string& text, Options& options) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string port = text.substr(colon + 1);
  // Five digits at most keep stoi within an int, 99999 being the largest, and the digits-only test
  // rules out signs and spaces; the range is checked last.
  if (port.empty() || port.size() > 5 ||
      port.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  options.host = text.substr(0, colon);
  options.port = std::stoi(port);
  return options.port <= 65535;
}

}  // namespace

std::optional<Options> parse_options(int argc, char** argv, int& status) {
  Options options;
  CLI::App app{"Tray Rush's online game services: accounts, verified days, the leaderboard"};
  std::string listen = "127.0.0.1:8080";
  app.add_option("--db", options.db,
                 "sqlite:PATH (the default, made on first start) or postgresql://...")
      ->capture_default_str();
  app.add_option("--listen", listen, "address:port to listen on; port 0 picks a free one")
      ->capture_default_str();
  app.add_option("--web", options.web, "folder of the browser build to serve beside the API")
      ->check(CLI::ExistingDirectory);
  app.add_option("--rate-limit", options.rate_limit,
                 "requests per minute allowed to each address and each player; 0 for no limit")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--verifiers", options.verifiers, "threads verifying days; 0 for one per core")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--http-threads", options.http_threads,
                 "threads answering connections; 0 for the default")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--max-body", options.max_body, "largest request body in bytes")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--ticket-lifetime", options.ticket_lifetime,
                 "seconds a ticket stays good for its ranked day")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--verify-wait", options.verify_wait_ms,
                 "milliseconds a post waits for its verdict before it is told to come back")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--verdict-cache", options.verdict_cache,
                 "verdicts of recent replay texts kept, so a copy posted again is not re-run")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.set_version_flag("--version", TRAYRUSH_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version also arrive as a ParseError; exit prints their text and returns 0. The
    // library's various codes for real errors are all folded into 2, the same status as a bad
    // --listen.
    status = app.exit(e);
    if (status != 0) status = 2;
    return std::nullopt;
  }
  if (!split_listen(listen, options)) {
    std::cerr << "--listen takes address:port, e.g. 127.0.0.1:8080\n";
    status = 2;
    return std::nullopt;
  }
  return options;
}

}  // namespace server
