#include "platform/sdl/software_gl.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

namespace platform::sdl {

namespace {
// llvmpipe starts in a fraction of a second; a busy machine may take a few.
constexpr int kProbeLimitMs = 10000;

// The child's answer on its pipe: 'H' for a GL (or other accelerated renderer) drawn by the
// graphics processor, 'S' and the name for one that draws on the processor, 'N' and the error
// when none could be made.
std::string probe_here() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("N") + SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  if (!window) return std::string("N") + SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return std::string("N") + SDL_GetError();
  const std::string software = software_gl_name(renderer);
  return software.empty() ? "H" : "S" + software;
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    text.remove_prefix(static_cast<size_t>(put));
  }
}

// Everything the child writes, until it closes the pipe or the limit passes (false then).
bool read_all(int fd, std::string& text) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kProbeLimitMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    std::array<char, 512> chunk{};
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    text.append(chunk.data(), static_cast<size_t>(got));
  }
}

SDL_Renderer* software_renderer(SDL_Window* window, Uint32 extra_flags) {
  // Otherwise SDL shows the software renderer's pixels through a GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | extra_flags);
}

std::string software_gl_message(const std::string& name) {
  return "the GL driver (" + name + ") draws on the processor: drawing in software";
}
}  // namespace

std::string software_gl_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
      !std::string_view(info.name).starts_with("opengl")) {
    return "";
  }
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  // The renderer's context is the current one once the renderer is made.
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  // An empty result means that no software GL was recognised, which also covers a renderer that is
  // not OpenGL or gives no name.
  if (!name) return "";
  std::string text(reinterpret_cast<const char*>(name));
  constexpr std::array<std::string_view, 6> kSoftware = {
      "llvmpipe",    "softpipe",    "Software Rasterizer",
      "SwiftShader", "GDI Generic", "Apple Software Renderer"};
  for (const auto software : kSoftware) {
    // Matched as a substring, since drivers add details such as versions around the name.
    if (text.find(software) != std::string::npos) return text;
  }
  return "";
}

GlProbe GlProbe::start() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return GlProbe(-1, -1);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    write_all(ends[1], probe_here());
    // The answer is complete now, not once this process has let go of the driver's memory.
    ::close(ends[1]);
    // Nothing of the parent's is run or flushed here: its exit handlers and buffers are its own.
    ::_exit(0);
  }
  ::close(ends[1]);
  if (child < 0) {
    ::close(ends[0]);
    return GlProbe(-1, -1);
  }
  return GlProbe(child, ends[0]);
}

GlProbe::GlProbe(GlProbe&& other) noexcept
    : child_(std::exchange(other.child_, -1)),
      from_child_(std::exchange(other.from_child_, -1)),
      answer_(std::move(other.answer_)),
      answered_(other.answered_) {}

GlProbe::~GlProbe() {
  reap(Reap::Stop);
}

void GlProbe::reap(Reap how) {
  if (from_child_ >= 0) ::close(from_child_);
  from_child_ = -1;
  if (child_ <= 0) return;
  if (how == Reap::Aside) {
    // A child that has answered may still be letting go of the driver's memory: it is waited
    // for beside the launch, not in its way, and leaves no dead entry in the process list.
    std::thread([child = child_] {
      while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    child_ = -1;
    return;
  }
  ::kill(child_, SIGKILL);
  while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

std::optional<AcceleratedRenderer> GlProbe::answer() {
  if (answered_) return answer_;
  answered_ = true;
  if (from_child_ < 0) return std::nullopt;
  std::string text;
  const bool whole = read_all(from_child_, text);
  reap(whole ? Reap::Aside : Reap::Stop);
  if (!whole || text.empty()) return std::nullopt;
  AcceleratedRenderer found;
  const std::string detail = text.substr(1);
  switch (text[0]) {
    case 'H':
      found.made = true;
      break;
    case 'S':
      found.made = true;
      found.software_gl = detail;
      break;
    case 'N':
      found.error = detail;
      break;
    default:
      return std::nullopt;
  }
  answer_ = found;
  return answer_;
}

SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, Uint32 extra_flags,
                                     GlProbe* probe, std::string& fell_back) {
  const std::optional<AcceleratedRenderer> known =
      probe ? probe->answer() : std::optional<AcceleratedRenderer>();
  if (known && !known->software_gl.empty()) {
    fell_back = software_gl_message(known->software_gl);
    return software_renderer(window, extra_flags);
  }
  if (known && !known->made) {
    fell_back = "no accelerated drawing (" + known->error + "): drawing in software";
    return software_renderer(window, extra_flags);
  }
  const Uint32 accelerated =
      SDL_RENDERER_ACCELERATED | extra_flags | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated)) {
    // Without an answer from the probe, the check is made here, at the cost of the driver.
    const std::string software_gl = probe && !known ? software_gl_name(r) : "";
    if (software_gl.empty()) return r;
    SDL_DestroyRenderer(r);
    fell_back = software_gl_message(software_gl);
  } else {
    fell_back = std::string("no accelerated drawing (") + SDL_GetError() + "): drawing in software";
  }
  return software_renderer(window, extra_flags);
}

}  // namespace platform::sdl
