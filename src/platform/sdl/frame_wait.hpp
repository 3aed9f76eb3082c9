#pragma once

#include <SDL.h>

namespace platform::sdl {

// SDL's off-screen driver shows its frames nowhere, so nothing ever waits for one to be drawn:
// with a GL renderer the driver keeps queuing unfinished frames, tens of megabytes within
// seconds. Elsewhere presenting already waits as it should.
class FrameWait {
 public:
  explicit FrameWait(SDL_Renderer* renderer);
  // Call after each present.
  void after_present() const {
    if (finish_) finish_();
  }

 private:
  using Finish = void (*)();
  Finish finish_ = nullptr;  // glFinish where it is needed
};

}  // namespace platform::sdl
