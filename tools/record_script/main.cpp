// Lets the dump-only bot play and writes what it did as a script that `--script` replays:
//   trayrush_record [--day N] [--seed N] [--steps N] [--dump-every N] [--day-seed HEX] > FILE
// Replay with the same --seed and --day on a fresh --data-dir; --day-seed plays the day on a
// server's ticket seed (64 hex digits), as a game with that ticket in stock does.
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "replay/seed.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace {
std::optional<long> number_after(int& i, int argc, char** argv) {
  if (i + 1 >= argc) return std::nullopt;
  const char* text = argv[++i];
  long value = 0;
  const auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
  if (ec != std::errc() || *end != '\0') return std::nullopt;
  return value;
}
}  // namespace

int main(int argc, char** argv) {
  std::optional<int> day;
  long seed = 1, steps = 200000, dump_every = 0;
  std::optional<replay::DaySeed> day_seed;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--day-seed" && i + 1 < argc) {
      day_seed = replay::parse_seed(argv[++i]);
      if (!day_seed) {
        std::cerr << "trayrush_record: --day-seed takes 64 hex digits\n";
        return 2;
      }
      continue;
    }
    std::optional<long> value = number_after(i, argc, argv);
    if (!value) {
      std::cerr << "usage: trayrush_record [--day N] [--seed N] [--steps N] [--dump-every N]\n";
      return 2;
    }
    if (flag == "--day") {
      day = static_cast<int>(*value);
    } else if (flag == "--seed") {
      seed = *value;
    } else if (flag == "--steps") {
      steps = *value;
    } else if (flag == "--dump-every") {
      dump_every = *value;
    } else {
      std::cerr << "trayrush_record: unknown option " << flag << '\n';
      return 2;
    }
  }
  testing_support::GameWorld game(static_cast<std::uint64_t>(seed));
  if (day_seed) {
    game.adjust_settings([&](app::SessionSettings& s) {
      s.day_seeds = [&](int) { return replay::TicketSeed{*day_seed, "recorded"}; };
    });
  }
  game.boot(day);
  testing_support::Autoplay bot(game.world());
  std::cout << "# the dump-only bot, --seed " << seed;
  if (day) std::cout << " --day " << *day;
  std::cout << '\n';
  bot.record_to(std::cout);
  bot.dump_every(dump_every);
  bot.play_to_the_end(steps);
  std::cout << "dump\n";
  std::cerr << "days won " << bot.days_won() << ", lost " << bot.days_lost() << ", steps "
            << bot.steps() << '\n';
  return 0;
}
