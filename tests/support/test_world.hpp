/*
 * Supplies the smallest setup a World can be stepped on: empty registries, two scenes "a" and "b",
 * silent audio and a fixed seed. Tests fill kinds and sprites, call make, then steps.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/kind_registry.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

namespace testing_support {

// A bare world over hand-made kinds and sprites, for testing the runtime's own rules.
struct BareWorld {
  // make hands the World the addresses of these members, so a BareWorld must stay in place once
  // made. With world declared last, it is destroyed before them.
  engine::KindRegistry kinds;
  engine::SpriteCatalogue sprites;
  engine::SceneList scenes{{"a", {}}, {"b", {}}};
  platform::headless::SilentAudio audio;
  platform::headless::StreamLog log{false};
  std::unique_ptr<engine::World> world;

  // Until this runs, world is null and steps must not be called.
  void make(std::unordered_map<std::string, int> lengths = {}) {
    engine::WorldSetup setup;
    setup.kinds = &kinds;
    setup.sprites = &sprites;
    setup.scenes = &scenes;
    setup.platform.audio = &audio;
    setup.platform.log = &log;
    setup.sound_lengths = std::move(lengths);
    setup.seed = 7;
    world = std::make_unique<engine::World>(std::move(setup));
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
};

}  // namespace testing_support
