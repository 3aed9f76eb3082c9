#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio_buffer.h"

namespace soundgen {

struct GenOptions {
  bool use_espeak = true;
};

// Things worth telling whoever runs the build, e.g. that voices fell back to blips.
using Notes = std::vector<std::string>;

struct SoundRecipe {
  std::string stem;
  bool loops = false;  // the game loops it, so the seam must be clean
  std::function<Buffer(const GenOptions&, Notes&)> make;
};

// Every sound the game ships, in a fixed order so the generated table is stable.
std::vector<SoundRecipe> all_sounds();

}  // namespace soundgen
