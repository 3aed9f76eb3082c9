// Preloaded into the game or the bare window (LD_PRELOAD), this measures both alike from outside:
// it wraps SDL_RenderPresent, SDL_UpdateWindowSurfaceRects (a present of the changed part of a
// software renderer's frame) and SDL_PollEvent, so neither program carries any measuring code.
// Driven by the environment; what it measured goes to FRAME_PROBE_OUT as key=value lines:
//   FRAME_PROBE_OUT=FILE                   where the figures go
//   FRAME_PROBE_QUIT_AT_FIRST_PRESENT=1    write and leave at once after the first present
//   FRAME_PROBE_TAPS=X,Y@MS[;X,Y@MS...]    a left click at window point X,Y, MS after the first
//                                          present
//   FRAME_PROBE_MEASURE=FROM_MS,TO_MS      CPU time and presents between these times after the
//                                          first present; then write and ask the program to quit
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double now_s() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double cpu_s() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// SDL's own functions, found in the SDL the program loaded, wherever it loaded it from.
template <typename F>
F real(const char* name) {
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  void* found = sdl ? dlsym(sdl, name) : nullptr;
  if (!found) found = dlsym(RTLD_NEXT, name);
  if (!found) {
    std::fprintf(stderr, "frame probe: no %s in this program\n", name);
    std::_Exit(3);
  }
  return reinterpret_cast<F>(found);
}

struct Tap {
  int x = 0, y = 0;
  double at_s = 0;
  bool sent = false;
};

class Probe {
 public:
  Probe() {
    if (const char* out = std::getenv("FRAME_PROBE_OUT")) out_ = out;
    if (const char* quit = std::getenv("FRAME_PROBE_QUIT_AT_FIRST_PRESENT")) {
      quit_at_first_present_ = std::string(quit) == "1";
    }
    if (const char* taps = std::getenv("FRAME_PROBE_TAPS")) read_taps(taps);
    if (const char* measure = std::getenv("FRAME_PROBE_MEASURE")) {
      double from_ms = 0, to_ms = 0;
      if (std::sscanf(measure, "%lf,%lf", &from_ms, &to_ms) == 2 && to_ms > from_ms) {
        measure_from_s_ = from_ms / 1e3;
        measure_to_s_ = to_ms / 1e3;
      }
    }
  }

  void after_present(SDL_Renderer* renderer) {
    ++presents_;
    if (first_present_s_ > 0) return;
    first_present_s_ = now_s();
    using GetWindow = SDL_Window* (*)(SDL_Renderer*);
    using GetId = Uint32 (*)(SDL_Window*);
    if (SDL_Window* window = real<GetWindow>("SDL_RenderGetWindow")(renderer)) {
      window_id_ = real<GetId>("SDL_GetWindowID")(window);
    }
    renderer_ = renderer_name(renderer);
    if (quit_at_first_present_) {
      write();
      _exit(0);
    }
  }

  // Only part of the window sent to the display: a present all the same.
  void after_partial_present() {
    ++partial_presents_;
    ++presents_;
  }

  void before_poll() {
    if (first_present_s_ <= 0 || done_) return;
    const double since = now_s() - first_present_s_;
    for (Tap& tap : taps_) {
      if (!tap.sent && since >= tap.at_s) {
        click(tap);
        tap.sent = true;
      }
    }
    if (measure_to_s_ <= 0) return;
    if (!measuring_ && since >= measure_from_s_) {
      measuring_ = true;
      mark_wall_s_ = now_s();
      mark_cpu_s_ = cpu_s();
      mark_presents_ = presents_;
    } else if (measuring_ && since >= measure_to_s_) {
      measured_s_ = now_s() - mark_wall_s_;
      measured_cpu_s_ = cpu_s() - mark_cpu_s_;
      measured_presents_ = presents_ - mark_presents_;
      done_ = true;
      write();
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      push(quit);
    }
  }

 private:
  // SDL's name for the renderer, with the GL's own where it draws through one.
  static std::string renderer_name(SDL_Renderer* renderer) {
    using GetInfo = int (*)(SDL_Renderer*, SDL_RendererInfo*);
    SDL_RendererInfo info{};
    if (real<GetInfo>("SDL_GetRendererInfo")(renderer, &info) != 0 || !info.name) return "unknown";
    std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return name;
    using GetProc = void* (*)(const char*);
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto get_string =
        reinterpret_cast<GetString>(real<GetProc>("SDL_GL_GetProcAddress")("glGetString"));
    const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
    if (gl) name += std::string(" (") + reinterpret_cast<const char*>(gl) + ")";
    return name;
  }

  void read_taps(const std::string& list) {
    std::size_t start = 0;
    while (start < list.size()) {
      const std::size_t end = list.find(';', start);
      const std::string one = list.substr(start, end - start);
      Tap tap;
      double at_ms = 0;
      if (std::sscanf(one.c_str(), "%d,%d@%lf", &tap.x, &tap.y, &at_ms) == 3) {
        tap.at_s = at_ms / 1e3;
        taps_.push_back(tap);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }

  void click(const Tap& tap) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = window_id_;
      e.button.which = 0;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = tap.x;
      e.button.y = tap.y;
      push(e);
    }
  }

  static void push(SDL_Event& e) {
    using Push = int (*)(SDL_Event*);
    static const Push push_event = real<Push>("SDL_PushEvent");
    push_event(&e);
  }

  void write() const {
    if (out_.empty()) return;
    FILE* f = std::fopen(out_.c_str(), "w");
    if (!f) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(f, "first_present_s=%.9f\n", first_present_s_);
    std::fprintf(f, "presents=%ld\n", presents_);
    std::fprintf(f, "partial_presents=%ld\n", partial_presents_);
    std::fprintf(f, "renderer=%s\n", renderer_.c_str());
    // This process's own peak so far, without the children it waited for (wait4 counts those).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(f, "own_peak_kib=%ld\n", usage.ru_maxrss);
    if (done_) {
      std::fprintf(f, "measured_s=%.6f\n", measured_s_);
      std::fprintf(f, "measured_cpu_s=%.6f\n", measured_cpu_s_);
      std::fprintf(f, "measured_presents=%ld\n", measured_presents_);
    }
    std::fclose(f);
  }

  std::string out_;
  bool quit_at_first_present_ = false;
  std::vector<Tap> taps_;
  double measure_from_s_ = 0, measure_to_s_ = 0;
  double first_present_s_ = 0;
  Uint32 window_id_ = 0;
  std::string renderer_;
  long presents_ = 0;
  long partial_presents_ = 0;  // of presents_
  bool measuring_ = false, done_ = false;
  double mark_wall_s_ = 0, mark_cpu_s_ = 0;
  long mark_presents_ = 0;
  double measured_s_ = 0, measured_cpu_s_ = 0;
  long measured_presents_ = 0;
};

// The probe lives as long as the program it watches; it is not part of the game.
Probe& probe() {
  static Probe instance;
  return instance;
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present present = real<Present>("SDL_RenderPresent");
  present(renderer);
  probe().after_present(renderer);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static const Update update = real<Update>("SDL_UpdateWindowSurfaceRects");
  const int result = update(window, rects, count);
  if (result == 0) probe().after_partial_present();
  return result;
}

int SDL_PollEvent(SDL_Event* event) {
  using Poll = int (*)(SDL_Event*);
  static const Poll poll = real<Poll>("SDL_PollEvent");
  probe().before_poll();
  return poll(event);
}

}  // extern "C"
