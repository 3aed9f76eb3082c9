#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "replay/replay.hpp"

namespace app::watch {

// The replay a command line names, or nothing with the reason told on `err`: a file that cannot
// be read, is no replay, or was played under other rules (it would show another day).
std::optional<replay::Replay> replay_to_watch(const std::filesystem::path& file, std::ostream& err);

}  // namespace app::watch
