#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Knows which sounds are playing from each sound's length in steps, so that the game's "is it
// playing" questions get the same answers with a real device, without one, and in tests.
class SoundTracker {
 public:
  explicit SoundTracker(std::unordered_map<std::string, int> lengths_in_steps)
      : lengths_(std::move(lengths_in_steps)) {}

  void play(const std::string& stem, bool loop, std::uint64_t step);
  void stop(const std::string& stem);
  bool playing(const std::string& stem, std::uint64_t step) const;
  int length(const std::string& stem) const;

 private:
  struct Voice {
    std::string stem;
    std::uint64_t end;  // first step in which it no longer plays
    bool loop;
  };
  std::unordered_map<std::string, int> lengths_;
  std::vector<Voice> voices_;
};

}  // namespace engine
