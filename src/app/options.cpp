/*
 * Reads the command line with CLI11 and settles it into Options, or into an exit status when the
 * program should end at once. Values with a range or form of their own arrive as text and go
 * through small helpers that return nothing for a bad one, so the message can quote what was
 * typed. The Options fill step by step, and a check that compares options comes after those it
 * rests on are stored. A refused command line gives status 2 and may leave the Options half
 * filled.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <limits>

#include "app/services_url.hpp"
#include "core/constants.hpp"

namespace app {

namespace {
// Every seed replays its own game: one out of range is refused, never clamped onto another.
std::optional<std::uint64_t> seed_of(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and takes no sign for an unsigned type, so " 7", "+7" and "-7" all
  // fail. "12x" stops at the x, short of the end, and 18446744073709551616, one past the largest
  // value, sets an error.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Decimal, as the seed and the page's ?day=: CLI11's integers read "010" as octal day 8.
std::optional<int> day_of(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The type is signed, so "-3" parses and it is the range that refuses it. "010" gives 10.
  if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > core::kDays) {
    return std::nullopt;
  }
  return value;
}
// WIDTHxHEIGHT, each from 16 to 7680: a window anyone could have.
std::optional<std::pair<int, int>> window_of(const std::string& text) {
  constexpr int kSmallest = 16, kLargest = 7680;
  int w = 0, h = 0;
  const char* end = text.data() + text.size();
  const auto [x, ew] = std::from_chars(text.data(), end, w);
  // x == end has to be tested before *x is read: in "800" the number runs to the end and no
  // character follows. For "800x600", w is 800 and x points at the letter, so the height is read
  // from just after it.
  if (ew != std::errc() || x == end || *x != 'x') return std::nullopt;
  const auto [last, eh] = std::from_chars(x + 1, end, h);
  // "800x" fails here, since an empty range holds no number, and "800x600px" fails because last
  // stops at the p.
  if (eh != std::errc() || last != end) return std::nullopt;
  // This also refuses zero and negative sizes, which from_chars accepts.
  if (w < kSmallest || h < kSmallest || w > kLargest || h > kLargest) return std::nullopt;
  return std::pair{w, h};
}
}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& out) {
  CLI::App cli{"Tray Rush: run a little restaurant, one busy day at a time.", "trayrush"};
  cli.set_version_flag("--version", std::string("trayrush ") + TRAYRUSH_VERSION);
  // CLI11 keeps references to these variables and fills them during parse, so they must live until
  // then. Where an option's pointer is kept, the value is copied to out only if the option was
  // given, which tells an absent option from an empty value.
  std::string script;
  std::string seed;
  std::string data_dir;
  std::string services = "on";
  std::string day;
  auto* script_opt = cli.add_option("--script", script,
                                    "Drive the game from a script file (- for standard input)");
  // Bound straight to out, so it is already set when the checks after parse look at it.
  cli.add_flag("--headless", out.headless, "No window and no sound device (needs --script)");
  auto* seed_opt = cli.add_option("--seed", seed, "Seed the random generator, to replay a game");
  auto* dir_opt = cli.add_option("--data-dir", data_dir, "Folder for the saved game");
  cli.add_option("--services", services,
                 "Game services: on, off, or a server's address (http:// or https://)")
      ->type_name("on|off|URL");
  auto* day_opt =
      cli.add_option("--day", day, "Start on this day (1-20), skipping the menu")->type_name("INT");
  std::string subtitles = "off", reduced_motion = "off";
  auto* subtitles_opt =
      cli.add_option("--subtitles", subtitles, "Show the voices' words with the sound on too")
          ->type_name("on|off")
          ->check(CLI::IsMember({"on", "off"}));
  auto* motion_opt = cli.add_option("--reduced-motion", reduced_motion,
                                    "Calm, brief sparkles and bursts and a still title")
                         ->type_name("on|off")
                         ->check(CLI::IsMember({"on", "off"}));
  std::string lang;
  auto* lang_opt = cli.add_option("--lang", lang,
                                  "Play in this language (es, fr, de, pt_BR, en@long; en: English)")
                       ->type_name("CODE");
  std::string verify;
  std::string replay;
  auto* verify_opt = cli.add_option(
      "--verify", verify, "Re-run a replay headless and print whether its claim holds (JSON)");
  auto* replay_opt = cli.add_option(
      "--replay", replay, "Watch a replay (with --headless --script, the script's steps play it)");
  std::string window;
  auto* window_opt =
      cli.add_option("--window", window,
                     "With --script: the window's size in pixels, which its shots are painted at")
          ->type_name("WIDTHxHEIGHT");
  // A replay file opened from a file manager or a desktop entry comes as the only argument.
  std::string replay_file;
  // A name without dashes makes this a positional argument.
  auto* file_opt = cli.add_option("file", replay_file, "A replay file to watch, as --replay FILE")
                       ->type_name("FILE.trayrush-replay");
  try {
    // Help and version also arrive as exceptions, of types derived from ParseError, so their
    // handlers must come before the general one or both would end with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; CLI11's own error code is dropped in favour of the 2 that
    // the other refusals return.
    cli.exit(e);
    return 2;
  }
  if (*script_opt) out.script = script;
  // IsMember has already refused any word but on and off, so whatever is not "on" here is off.
  if (*subtitles_opt) out.subtitles = subtitles == "on";
  if (*motion_opt) out.reduced_motion = reduced_motion == "on";
  if (*seed_opt) {
    out.seed = seed_of(seed);
    if (!out.seed) {
      // Only the start of a long value is quoted: one of 40 characters shows its first 32 and then
      // dots.
      std::cerr << "trayrush: --seed must be a whole number from 0 to "
                << std::numeric_limits<std::uint64_t>::max() << ", not '" << seed.substr(0, 32)
                << (seed.size() > 32 ? "...'" : "'") << '\n';
      return 2;
    }
  }
  if (*dir_opt) {
    // An empty name (an unset variable in a launcher) would save into the current folder.
    if (data_dir.empty()) {
      std::cerr << "trayrush: --data-dir needs a folder, not an empty name\n";
      return 2;
    }
    out.data_dir = data_dir;
  }
  if (*day_opt) {
    out.day = day_of(day);
    if (!out.day) {
      std::cerr << "trayrush: --day must be a whole number from 1 to 20, not '" << day.substr(0, 32)
                << (day.size() > 32 ? "...'" : "'") << '\n';
      return 2;
    }
  }
  if (*lang_opt) {
    if (lang.empty()) {
      std::cerr << "trayrush: --lang needs a language's code, such as es or pt_BR\n";
      return 2;
    }
    out.lang = lang;
  }
  if (*verify_opt) out.verify = verify;
  if (*replay_opt) out.replay = replay;
  if (*file_opt) {
    if (out.replay) {
      std::cerr << "trayrush: one replay at a time: either --replay FILE or FILE\n";
      return 2;
    }
    // From here on a bare file is the same as --replay FILE, so the checks on out.replay below
    // cover both.
    out.replay = replay_file;
  }
  if (*window_opt) {
    out.window = window_of(window);
    if (!out.window) {
      std::cerr << "trayrush: --window takes WIDTHxHEIGHT, each from 16 to 7680 pixels, not '"
                << window.substr(0, 32) << (window.size() > 32 ? "...'" : "'") << '\n';
      return 2;
    }
    // A well-formed size is still refused without a script or with --headless; both were settled
    // earlier, so the order of the options on the command line does not matter.
    if (!out.script || out.headless) {
      std::cerr << "trayrush: --window sizes a scripted run's shots: it needs --script and a "
                   "picture (no --headless)\n";
      return 2;
    }
  }
  if (out.verify && (out.replay || out.script)) {
    std::cerr << "trayrush: --verify runs alone, without --replay or --script\n";
    return 2;
  }
  if (out.replay && out.day) {
    std::cerr << "trayrush: --replay plays the replay's own day; --day cannot choose another\n";
    return 2;
  }
  // Without the option services is still "on", so this runs either way. An address counts as on
  // too, and is checked next.
  out.services = services != "off";
  if (services != "on" && services != "off") {
    const auto url = services_url(services);
    if (!url) {
      std::cerr << "trayrush: --services takes on, off or a server's http:// or https:// address, "
                   "not '"
                << services.substr(0, 64) << (services.size() > 64 ? "...'" : "'") << '\n';
      return 2;
    }
    out.services_url = *url;
  } else if (services == "on" && !std::string_view(TRAYRUSH_SERVICES_URL).empty()) {
    // A bad address typed on the command line ends the run, but a bad one set at build time only
    // prints a message: services_url stays empty, which means the local services.
    const auto url = services_url(TRAYRUSH_SERVICES_URL);
    if (url) {
      out.services_url = *url;
    } else {
      std::cerr << "trayrush: this build's services address is not http:// or https://: playing "
                   "on the local services\n";
    }
  }
  // Holds for a headless replay too. Past this check, a headless run that is not a verify has a
  // script, which run_headless_script relies on when it reads options.script without testing it.
  if (out.headless && !out.script && !out.verify) {
    std::cerr << "trayrush: --headless needs --script FILE (there is no one to play without a "
                 "window)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
