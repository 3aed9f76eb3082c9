/*
 * Checks a replay file in two stages, first its loading and then its rules version, stopping at
 * the first failure with one line on `err`.
 */
#include "app/watch/replay_to_watch.hpp"

#include "replay/rules.hpp"
#include "replay/showing.hpp"

namespace app::watch {

std::optional<replay::Replay> replay_to_watch(const std::filesystem::path& file,
                                              std::ostream& err) {
  auto loaded = replay::load_replay_file(file);
  if (!loaded.replay) {
    err << "trayrush: " << file.string() << ": " << loaded.reason << '\n';
    return std::nullopt;
  }
  if (loaded.replay->rules != replay::kRulesVersion) {
    err << "trayrush: " << file.string() << " was played under rules version "
        << loaded.replay->rules << ", this game plays rules version " << replay::kRulesVersion
        << ": it would show another day\n";
    return std::nullopt;
  }
  // A returned member is not moved by itself: without the explicit move the replay would be
  // copied.
  return std::move(loaded.replay);
}

}  // namespace app::watch
