#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

std::optional<int> parse_options(int argc, char** argv, Options& out) {
  CLI::App cli{"Tray Rush: run a little restaurant, one busy day at a time.", "trayrush"};
  cli.set_version_flag("--version", std::string("trayrush ") + TRAYRUSH_VERSION);
  std::string script;
  std::uint64_t seed = 0;
  std::string data_dir;
  std::string services = "on";
  int day = 0;
  auto* script_opt = cli.add_option("--script", script,
                                    "Drive the game from a script file (- for standard input)");
  cli.add_flag("--headless", out.headless, "No window and no sound device (needs --script)");
  auto* seed_opt = cli.add_option("--seed", seed, "Seed the random generator, to replay a game");
  auto* dir_opt = cli.add_option("--data-dir", data_dir, "Folder for the saved game");
  cli.add_option("--services", services, "Game services: on or off")
      ->check(CLI::IsMember({"on", "off"}));
  auto* day_opt = cli.add_option("--day", day, "Start on this day (1-20), skipping the menu")
                      ->check(CLI::Range(1, 20));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  if (*script_opt) out.script = script;
  if (*seed_opt) out.seed = seed;
  if (*dir_opt) out.data_dir = data_dir;
  if (*day_opt) out.day = day;
  out.services = services == "on";
  if (out.headless && !out.script) {
    std::cerr << "trayrush: --headless needs --script FILE (there is no one to play without a "
                 "window)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
