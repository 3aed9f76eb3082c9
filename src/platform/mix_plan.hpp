#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/mix_group.hpp"

namespace platform {

// What the mixer does with each cue beyond its group's level, decided as the cue starts: a cue
// the game repeats often (the coin's cling) is kept lower and thinned, and a voice that starts
// while another speaks ducks the older one. It decides only what is heard: the game's own
// answer to "is it playing" comes from the sound's length and is the same either way.
class MixPlan {
 public:
  static constexpr double kDuckDb = -10;     // an older voice under a newer one
  static constexpr double kDuckRampMs = 40;  // how fast it goes down

  struct Start {
    bool heard = false;
    double gain = 1;                  // on top of the group's level
    std::uint64_t id = 0;             // this instance, for a later duck
    std::vector<std::uint64_t> duck;  // older voices to bring down now
  };

  MixPlan(MixGroups groups, int rate) : groups_(std::move(groups)), rate_(rate) {}

  // `now` and `length` in frames of the mixer's clock; a loop never ends by itself.
  Start start(const std::string& stem, bool loop, std::uint64_t now, std::uint64_t length);
  void stop(const std::string& stem);

  MixGroup group_of(const std::string& stem) const;

 private:
  struct Sounding {
    std::uint64_t id;
    std::string stem;
    std::uint64_t end;  // first frame it no longer sounds
    bool loop;
    bool ducked;
  };
  struct Repeats {
    std::uint64_t last_heard = 0;
    bool any = false;
    int run = 0;  // heard cues since the run began
  };
  // Whether a repeated cue is heard this time, and how much lower.
  bool thin(const std::string& stem, std::uint64_t now, double& gain);

  MixGroups groups_;
  double rate_;
  std::vector<Sounding> sounding_;
  std::unordered_map<std::string, Repeats> repeats_;
  std::uint64_t next_id_ = 1;
};

// A gain that glides to its target, frame by frame, so a duck never clicks.
struct GainRamp {
  double gain = 1;
  double target = 1;
  double step = 1;  // the most it moves in a frame
  double next() {
    gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
    return gain;
  }
};

double db_to_gain(double db);

}  // namespace platform
