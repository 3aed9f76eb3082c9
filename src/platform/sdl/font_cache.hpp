#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "platform/log.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

// One TrueType face opened at every pixel size and outline width asked for. Needs TTF_Init.
// Without the font file every request gives null, and that is said once (an empty path: the
// finder has said it already).
class FontCache {
 public:
  FontCache(std::filesystem::path file, Log& log);

  // The face at `pixels` high, drawing outlines `outline` pixels wide (0: plain glyphs).
  TTF_Font* get(int pixels, int outline = 0);
  // Lets every open face go (each holds its glyphs); the next request opens its size again.
  void close_all() { fonts_.clear(); }
  bool empty() const { return fonts_.empty(); }

 private:
  std::filesystem::path file_;
  Log& log_;
  bool failed_ = false;
  std::map<std::pair<int, int>, FontPtr> fonts_;
};

}  // namespace platform::sdl
