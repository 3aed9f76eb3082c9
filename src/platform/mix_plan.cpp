#include "platform/mix_plan.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A cue's own place in the mix. The coin's cling comes with every coin that lands when none is
// sounding: dozens a day, in runs. It sits under the voices; within a run only one in so many
// seconds is heard, each a little softer than the one before, and a pause lets the next run
// start at its own level again.
struct CueRule {
  const char* stem;
  double trim_db;    // always, below its group's level
  double min_gap_s;  // a cue sooner than this after the last one heard is not heard
  double run_gap_s;  // a cue sooner than this continues the run
  double step_db;    // each heard cue of a run below the one before
  double floor_db;   // a run goes no lower
};
constexpr CueRule kCueRules[] = {{"cling_money", -2, 0.9, 3.0, -2, -6}};

const CueRule* cue_rule(const std::string& stem) {
  for (const auto& rule : kCueRules) {
    if (stem == rule.stem) return &rule;
  }
  return nullptr;
}
}  // namespace

double db_to_gain(double db) {
  return std::pow(10.0, db / 20);
}

MixGroup MixPlan::group_of(const std::string& stem) const {
  const auto it = groups_.find(stem);
  return it == groups_.end() ? MixGroup::Effect : it->second;
}

bool MixPlan::thin(const std::string& stem, std::uint64_t now, double& gain) {
  const CueRule* rule = cue_rule(stem);
  if (!rule) return true;
  Repeats& r = repeats_[stem];
  const double since = r.any ? static_cast<double>(now - r.last_heard) / rate_ : 1e9;
  if (since < rule->min_gap_s) return false;
  r.run = since < rule->run_gap_s ? r.run + 1 : 0;
  r.last_heard = now;
  r.any = true;
  gain *= db_to_gain(rule->trim_db + std::max(rule->floor_db, rule->step_db * r.run));
  return true;
}

MixPlan::Start MixPlan::start(const std::string& stem, bool loop, std::uint64_t now,
                              std::uint64_t length) {
  std::erase_if(sounding_, [now](const Sounding& s) { return !s.loop && s.end <= now; });
  Start out;
  if (!thin(stem, now, out.gain)) return out;
  out.heard = true;
  out.id = next_id_++;
  const MixGroup group = group_of(stem);
  if (group == MixGroup::Voice) {
    for (auto& s : sounding_) {
      if (s.ducked || group_of(s.stem) != MixGroup::Voice) continue;
      s.ducked = true;
      out.duck.push_back(s.id);
    }
  }
  sounding_.push_back({out.id, stem, now + length, loop, false});
  return out;
}

void MixPlan::stop(const std::string& stem) {
  std::erase_if(sounding_, [&stem](const Sounding& s) { return s.stem == stem; });
}

}  // namespace platform
