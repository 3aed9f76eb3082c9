#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "core/globals.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

namespace testing_support {

// A fresh folder for one test's saved data, removed afterwards.
class TempDir {
 public:
  explicit TempDir(const std::string& name = "trayrush-XXXXXX") {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole game, headless, on the recording platform: boot it, or open the floor on a day, then
// step, tap and read the record, the objects and every event.
class GameWorld {
 public:
  explicit GameWorld(std::uint64_t seed = 1, bool services = true)
      : seed_(seed), services_(services) {}

  // Runs the boot scene's start-up (saved data read, launch counted).
  void boot(std::optional<int> day = std::nullopt) {
    app::SessionSettings s;
    s.data_dir = dir_.path();
    s.services = services_;
    s.seed = seed_;
    s.day = day;
    if (adjust_) adjust_(s);
    session_ = std::make_unique<app::Session>(s, &audio_, &device_, &log_);
    session_->boot();
    collect();
  }
  // Boots straight onto the floor on a day, as --day does.
  void start_day(int day) { boot(day); }
  // A new launch over the same saved data.
  void relaunch(std::optional<int> day = std::nullopt) { boot(day); }

  // Changes the session's settings at every boot, before the session is made.
  void adjust_settings(std::function<void(app::SessionSettings&)> adjust) {
    adjust_ = std::move(adjust);
  }
  app::Session& session() { return *session_; }
  engine::World& world() { return session_->world(); }
  core::Globals& g() { return core::globals(world()); }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      world().step();
      collect();
    }
  }
  void tap(double x, double y) { world().queue_tap(x, y); }
  // Taps an object at its origin.
  void tap(const engine::Object& o) { tap(o.x, o.y); }
  engine::Object* find(const std::string& kind) { return world().first(kind); }
  template <class T>
  T* find_as(const std::string& kind) {
    return world().first_as<T>(kind);
  }
  bool exists(const std::string& kind) { return world().exists(kind); }

  // Every event so far, in order.
  const std::vector<engine::Event>& events() const { return events_; }
  void clear_events() { events_.clear(); }
  // Steps in which a sound was played.
  std::vector<std::uint64_t> plays_of(const std::string& stem) const {
    std::vector<std::uint64_t> steps;
    for (const auto& e : events_) {
      if (e.type != "sound") continue;
      for (const auto& f : e.fields) {
        if (f.name == "play" && std::get<std::string>(f.value) == stem) steps.push_back(e.step);
      }
    }
    return steps;
  }
  std::vector<std::string> log_lines() const { return log_.lines; }
  const std::filesystem::path& data_dir() const { return dir_.path(); }
  std::filesystem::path saved_file() const { return dir_.path() / "velorkan.ini"; }
  const std::vector<std::string>& opened_urls() const { return device_.opened; }

 private:
  void collect() {
    for (auto& e : world().take_events()) events_.push_back(std::move(e));
  }

  std::uint64_t seed_;
  bool services_;
  TempDir dir_;
  platform::headless::SilentAudio audio_;
  platform::headless::QuietDevice device_;
  platform::headless::StreamLog log_{false};
  std::function<void(app::SessionSettings&)> adjust_;
  std::unique_ptr<app::Session> session_;
  std::vector<engine::Event> events_;
};

}  // namespace testing_support
