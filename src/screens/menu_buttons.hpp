#pragma once

#include "engine/object.hpp"

namespace screens {

// The menu's small buttons. Each pops in with a cling and clicks through the play button.

// `btn_exit`: quits at once; its click never gets to sound.
class ExitButton final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
};

// `btn_achievements`: the game-services achievements screen, when the services are there.
class AchievementsButton final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
};

// `btn_leaderboard`: the game-services leaderboards screen, when the services are there.
class LeaderboardButton final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
};

}  // namespace screens
