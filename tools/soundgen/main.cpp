// Build-time generator for every sound in the game: music, effects and voice lines.
//   soundgen --out-dir <dir> --lengths <file.inc> [--no-espeak] [--verbose]

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog.h"
#include "effects.h"
#include "wav_io.h"

namespace {

struct Args {
  std::string out_dir;
  std::string lengths;
  soundgen::GenOptions options;
  bool verbose = false;
};

// Returns false for an unknown option, for an option missing its value (the i + 1 test sends it to
// the last branch) and when either path is absent. A repeated option overwrites the earlier value.
bool parse_args(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--out-dir" && i + 1 < argc) {
      args.out_dir = argv[++i];
    } else if (a == "--lengths" && i + 1 < argc) {
      args.lengths = argv[++i];
    } else if (a == "--no-espeak") {
      args.options.use_espeak = false;
    } else if (a == "--verbose") {
      args.verbose = true;
    } else {
      return false;
    }
  }
  return !args.out_dir.empty() && !args.lengths.empty();
}

bool make_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  // A bare file name has an empty parent path, which needs no directory. Success is judged by ec,
  // because create_directories also returns false when the directory already exists.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec)
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
  return !ec;
}

// A loop whose wrap-around step is bigger than anything inside it would click.
bool check_sound(const soundgen::SoundRecipe& recipe, const soundgen::Buffer& b) {
  // Has to come first: an empty buffer has a peak and jumps of zero and would pass the tests
  // below.
  if (b.frames() == 0) {
    std::fprintf(stderr, "soundgen: %s came out empty\n", recipe.stem.c_str());
    return false;
  }
  if (soundgen::peak(b) > 1.0f) {
    std::fprintf(stderr, "soundgen: %s clips (peak %.3f)\n", recipe.stem.c_str(),
                 soundgen::peak(b));
    return false;
  }
  // Strictly greater, so a silent loop, with 0 on both sides, passes.
  if (recipe.loops && soundgen::seam_jump(b) > soundgen::largest_step(b)) {
    std::fprintf(stderr, "soundgen: %s has a click at its loop point\n", recipe.stem.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parse_args(argc, argv, args)) {
    std::fprintf(
        stderr, "usage: soundgen --out-dir <dir> --lengths <file.inc> [--no-espeak] [--verbose]\n");
    return 2;
  }
  const std::filesystem::path out_dir = args.out_dir;
  if (!make_dir(out_dir) || !make_dir(std::filesystem::path(args.lengths).parent_path())) return 1;

  // Recipes are independent and deterministic, so they render side by side; files are still
  // written in catalogue order.
  struct Rendered {
    soundgen::Buffer sound;
    soundgen::Notes notes;
    double millis = 0.0;
  };
  // The jobs hold references into this vector, so it must not change while they run. Being
  // declared before jobs, it is destroyed after them, and futures from std::async wait for their
  // threads on destruction; an early return therefore cannot pull a recipe away from a running
  // job.
  const std::vector<soundgen::SoundRecipe> recipes = soundgen::all_sounds();
  std::vector<std::future<Rendered>> jobs;
  for (const soundgen::SoundRecipe& recipe : recipes) {
    jobs.push_back(std::async(std::launch::async, [&recipe, &args] {
      const auto started = std::chrono::steady_clock::now();
      Rendered r;
      // Each job fills its own notes, so they need no lock; they are merged after get().
      r.sound = recipe.make(args.options, r.notes);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - started;
      r.millis = took.count();
      return r;
    }));
  }

  std::ostringstream table;
  soundgen::Notes notes;
  int written = 0;
  try {
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      const soundgen::SoundRecipe& recipe = recipes[i];
      // Blocks until this sound is ready and rethrows what its recipe threw. Going by index keeps
      // the output order independent of which job finishes first.
      const Rendered r = jobs[i].get();
      const soundgen::Buffer& sound = r.sound;
      notes.insert(notes.end(), r.notes.begin(), r.notes.end());
      if (!check_sound(recipe, sound)) return 1;
      const std::string path = (out_dir / (recipe.stem + ".wav")).string();
      std::string error;
      if (!soundgen::write_file(path, soundgen::encode_wav(sound), error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
      }
      table << "{\"" << recipe.stem << "\", " << sound.frames() << "},\n";
      ++written;
      if (args.verbose) {
        std::printf("  %-32s %6.2f s  %d ch  peak %.2f  seam %.4f/%.4f  %5.0f ms\n",
                    recipe.stem.c_str(), sound.seconds(), sound.channels, soundgen::peak(sound),
                    soundgen::seam_jump(sound), soundgen::largest_step(sound), r.millis);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: a sound recipe is broken: %s\n", e.what());
    return 1;
  }

  // Printed once per run with the first note as the example, however many were collected.
  if (!notes.empty()) {
    std::fprintf(stderr,
                 "soundgen: voice lines use the built-in blip voice (%s). Install the Debian "
                 "package espeak-ng for spoken lines.\n",
                 notes.front().c_str());
  }
  // Written last, so a sound that fails leaves the lengths file as it was, though earlier WAVs are
  // already on disk. The named string owns the bytes passed to write_file.
  const std::string text = table.str();
  std::string error;
  if (!soundgen::write_file(
          args.lengths, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("soundgen: wrote %d sounds to %s\n", written, out_dir.c_str());
  return 0;
}
