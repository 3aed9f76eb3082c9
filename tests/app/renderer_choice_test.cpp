// A GL that rasterises on the processor costs several times what SDL's own software drawing
// does for the same picture: the window takes the software renderer there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/window_setup.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/software_gl.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TRAYRUSH_LSAN 1
#endif
#endif

namespace {

// What the GL driver allocates and never frees (it is unloaded at exit) is not the game's leak.
struct DriverLeaksIgnored {
#ifdef TRAYRUSH_LSAN
  DriverLeaksIgnored() {
    __lsan_disable();
  }
  ~DriverLeaksIgnored() {
    __lsan_enable();
  }
#endif
};

namespace sdl = platform::sdl;

std::string name_of(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

TEST(RendererChoice, ASoftwareGlGivesWayToSdlsOwnSoftwareDrawing) {
  [[maybe_unused]] const DriverLeaksIgnored driver_leaks;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  sdl::GlProbe probe = sdl::GlProbe::start();
  const auto found = probe.answer();
  ASSERT_TRUE(found) << "the probe gave no answer";
  if (found->software_gl.empty()) GTEST_SKIP() << "no GL that draws on the processor here";
  EXPECT_TRUE(found->made);

  std::string error;
  const auto video = sdl::VideoSystem::start(error);
  ASSERT_TRUE(video) << error;
  const sdl::WindowPtr window(
      SDL_CreateWindow("test", 0, 0, app::kSceneWidth, app::kSceneHeight, SDL_WINDOW_HIDDEN));
  ASSERT_TRUE(window);
  platform::headless::StreamLog log{false};
  sdl::RendererPtr renderer =
      sdl::make_renderer(window.get(), {.vsync = true, .gl_probe = &probe}, log);
  ASSERT_TRUE(renderer);
  const std::string software_gl = found->software_gl;
  EXPECT_EQ(name_of(renderer.get()), "software") << "instead of " << software_gl;
  SDL_SetRenderDrawColor(renderer.get(), 10, 20, 30, 255);
  SDL_RenderClear(renderer.get());
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
  EXPECT_EQ(pixel, 0xFF0A141Eu);  // it draws into the window
}

}  // namespace
