#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/descriptor_reader.hpp"
#include "app/front_ends.hpp"
#include "app/script.hpp"
#include "app/watch/replay_room.hpp"
#include "platform/headless/headless.hpp"
#include "platform/translator.hpp"

namespace app {

SessionSettings settings_from(const Options& options) {
  SessionSettings s;
  s.data_dir = options.data_dir ? options.data_dir : default_data_dir();
  // No folder is not an error: the run goes on after this message, with data_dir left empty.
  if (!s.data_dir) {
    std::cerr << "trayrush: no user data folder (neither XDG_DATA_HOME nor HOME names an existing "
                 "folder): playing without saving; --data-dir DIR saves there\n";
  }
  s.services = options.services;
  s.services_url = options.services_url;
  s.wait_for_services = options.script.has_value();
  // The test is whether a seed was given, not its value, so --seed 0 is kept.
  s.seed = options.seed ? *options.seed : fresh_seed();
  s.day = options.day;
  s.languages.command_line = options.lang;
  s.languages.subtitles = options.subtitles;
  s.languages.reduced_motion = options.reduced_motion;
  // getenv gives null for an unset variable, so system_languages must accept null for each of
  // these.
  s.languages.system = platform::system_languages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                  std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  s.languages.catalogues = catalogue_dir(program_data_roots());
  return s;
}

ScriptSource open_script(const std::string& name) {
  ScriptSource source;
  if (name == "-") {
    // A folder read as standard input gives nothing, which would pass for an empty script.
    struct stat input {};
    if (::fstat(STDIN_FILENO, &input) == 0 && S_ISDIR(input.st_mode)) {
      std::cerr << "trayrush: standard input is a folder, not a script\n";
      return source;
    }
    // The stream reads through input without owning it, and in points at the stream, so the
    // ScriptSource must be kept until the script has been read.
    source.input = std::make_unique<DescriptorReader>(STDIN_FILENO);
    source.input_stream = std::make_unique<std::istream>(source.input.get());
    source.in = source.input_stream.get();
    source.line_by_line = true;
    return source;
  }
  // A folder or a device would run nothing, or never end: only a file or a pipe is a script.
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    std::cerr << "trayrush: cannot read script '" << name << "': " << std::strerror(errno) << '\n';
    return source;
  }
  // stat follows links, so a link to a regular file passes.
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
    std::cerr << "trayrush: script '" << name << "' is not a readable file or pipe\n";
    return source;
  }
  source.file = std::make_unique<std::ifstream>(name);
  // stat needs no permission to read the file itself, so opening it can still fail here.
  if (!*source.file) {
    std::cerr << "trayrush: cannot read script '" << name << "'\n";
    return source;
  }
  source.in = source.file.get();
  return source;
}

int run_headless_script(const Options& options) {
  ScriptSource source = open_script(*options.script);
  if (!source.in) return 2;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log;
  // Declared after the audio, device and log it is given pointers to, so that it is destroyed
  // before them.
  Session session(settings_from(options), &audio, &device, &log);
  session.boot();
  const auto& shelf = session.shelf();
  // The shelf may be empty; the room then gets null in its place.
  watch::ReplayRoom room(session.world(), shelf ? &*shelf : nullptr, {&device, &log, false});
  ScriptRunner runner(session.world(), std::cout, std::cerr, [](const std::string&) {
    return std::optional<std::string>("shot needs a picture: run without --headless");
  });
  runner.drive(room);
  return runner.run(*source.in, source.line_by_line);
}

}  // namespace app
