#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dump.hpp"
#include "replay/replay_text.hpp"
#include "restaurant/result_banners.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace testing_support {

// One day the game played and kept, with the floor as it stood when the result came.
struct PlayedDay {
  std::filesystem::path file;
  std::string text;
  replay::Replay replay;
  nlohmann::json floor_at_result;
  bool result_seen = false;
};

inline std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The kept replays of a data folder, oldest first.
inline std::vector<std::filesystem::path> kept_replays(const std::filesystem::path& data_dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(data_dir / "replays", ec)) {
    files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Plays the floor the game is on until its result, with the bot or, idle, with no tap at all
// (a day failed with no points), and reads back the replay the game kept of it.
// The bot acts in strides of up to 130 steps: it stops within one of its budget's end.
inline PlayedDay play_until_result(GameWorld& game, bool idle, long budget = 7600) {
  PlayedDay day;
  const auto look = [&] {
    if (day.result_seen || !restaurant::day_result(game.world())) return;
    day.result_seen = true;
    day.floor_at_result = nlohmann::json::parse(app::dump_state(game.world(), {}, 0));
  };
  if (idle) {
    for (int i = 0; i < 20000 && !day.result_seen; ++i) {
      game.step();
      look();
    }
  } else {
    Autoplay bot(game.world());
    bot.after_each_step(look);
    bot.play_to_the_end(budget);
  }
  const auto files = kept_replays(game.data_dir());
  if (files.empty()) return day;
  day.file = files.back();
  day.text = file_text(day.file);
  const auto parsed = replay::parse_replay(day.text);
  if (const auto* r = std::get_if<replay::Replay>(&parsed)) day.replay = *r;
  return day;
}

// The floor's own part of a dump: its objects and the globals a day sets, not the ones carried
// from earlier days or launches (the total, the launch count, the restock basket, the scene the
// last curtain went to).
inline nlohmann::json floor_of(const nlohmann::json& dump) {
  nlohmann::json out;
  out["objects"] = dump["objects"];
  out["globals"] = dump["globals"];
  for (const char* carried : {"hscore", "veces_jugado", "eula", "habitacion"}) {
    out["globals"].erase(carried);
  }
  for (auto it = out["globals"].begin(); it != out["globals"].end();) {
    if (it.key().rfind("compra", 0) == 0) {
      it = out["globals"].erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

}  // namespace testing_support
