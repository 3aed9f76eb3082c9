/*
 * Produces replay texts by running a real game session without screen or sound. The seed, ticket
 * and day go in through the session settings, and a callback hands the finished replay back. The
 * world is then stepped by a bot or left alone, within a fixed budget.
 */
#include "harness/day_player.hpp"

#include <regex>

#include "app/session.hpp"
#include "platform/headless/headless.hpp"
#include "replay/replay_text.hpp"
#include "replay/seed.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace server_testing {

namespace {

// The opening, the clock and a little: the day's result comes within it.
constexpr long kDayBudget = 7900;

}  // namespace

std::optional<std::string> play_day(int day, const std::string& seed, const std::string& ticket,
                                    bool play_well) {
  const auto state = replay::parse_seed(seed);
  if (!state) return std::nullopt;
  testing_support::TempDir data;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log{false};
  // Declared before the session, as are the devices, so that it outlives the session whose
  // callback writes to it.
  std::optional<std::string> played;
  app::SessionSettings settings;
  settings.data_dir = data.path();
  settings.day = day;
  settings.day_seeds = [&](int) { return replay::TicketSeed{*state, ticket}; };
  settings.day_played = [&](const replay::Replay& r) {
    // The first finished day is kept; later ones cannot overwrite it.
    if (!played) played = replay::write_replay(r);
  };
  app::Session session(settings, &audio, &device, &log);
  session.boot();
  if (play_well) {
    testing_support::Autoplay bot(session.world());
    bot.play_to_the_end(kDayBudget);
  } else {
    for (long i = 0; i < kDayBudget && !played; ++i) session.world().step();
  }
  return played;
}

std::string with_claimed_points(const std::string& replay, long long points) {
  // The match needs a newline on both sides: "\npoints 120\n" with 999 becomes "\npoints 999\n".
  // Text without such a line comes back unchanged.
  return std::regex_replace(replay, std::regex("\npoints [^\n]*\n"),
                            "\npoints " + std::to_string(points) + "\n");
}

}  // namespace server_testing
