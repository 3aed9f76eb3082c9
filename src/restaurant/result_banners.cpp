/*
 * Ends a day with a banner that slides in, waits at the scene's centre for a tap, slides out and
 * then asks for the next room. Both banners idle the seat timer and close the restock panel on
 * creation, and their timers stop the day's music and time the exit. A won day also moves nivel
 * and hscore on in the globals, posts them and saves; a lost day leaves them alone, so the same
 * day is played again. Each banner keeps its own copy of the score, which day_result hands to
 * whoever asks how the day ended.
 */
#include "restaurant/result_banners.hpp"

#include <array>
#include <string>
#include <string_view>

#include "audio/names.hpp"
#include "audio/sound_board.hpp"
#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "core/saved_data.hpp"
#include "core/scene_flow.hpp"
#include "engine/scene_geometry.hpp"
#include "engine/world.hpp"
#include "restaurant/day_setup.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kBannerDepth = -50;
constexpr double kRestX = engine::kSceneCentreX, kBannerY = engine::kSceneCentreY;

constexpr double kCompletedEnterX = 1234, kCompletedLeaveX = -380;
constexpr int kCompletedSlideSteps = 45;
constexpr double kFailedEnterX = 1054, kFailedLeaveX = -192;
constexpr int kFailedSlideSteps = 40;
constexpr int kFailedMusicStopSteps = 15;

constexpr int kPanelCloseSteps = 15;
constexpr int kLabelSlideSteps = 30;
// Compared with nivel after it has been raised, so it is one past the last playable day.
constexpr int kLastDayDone = core::kDays + 1;

constexpr std::array<std::string_view, 3> kHudLabels{audio::kScoreLabel, kDayLabel, kGoalLabel};

// The achievement earned by reaching each new day; any other day earns none.
struct AchievementRow {
  int new_nivel;
  std::string_view id;
};

constexpr std::array<AchievementRow, 10> kAchievements{{
    {2, "ach_recipe4"},
    {3, "ach_recipe5"},
    {6, "ach_recipe6"},
    {8, "ach_recipe7"},
    {10, "ach_recipe8"},
    {12, "ach_recipe9"},
    {14, "ach_recipe10"},
    {17, "ach_recipe11"},
    {19, "ach_recipe12"},
    {21, "ach_game_completed"},
}};

const AchievementRow* achievement_for(double nivel) {
  // The int column is compared with a double, which matches only on a whole day number. The
  // pointer returned leads into the constant table, so it stays valid; null means that the day
  // earns nothing.
  for (const auto& row : kAchievements) {
    if (row.new_nivel == nivel) return &row;
  }
  return nullptr;
}

// Either result ends the day: no more customers, and an open restock panel closes uncharged.
void end_the_day(engine::World& world) {
  world.arm("init_level", InitLevel::kSeatTimer, engine::kIdle);
}

void close_restock_panel(engine::World& world) {
  for (engine::Object* panel : world.all(core::kRestockPanel)) {
    // The fade and the close timer share one length, so the panel is fully transparent by the time
    // its timer closes it.
    panel->fade(1, 0, kPanelCloseSteps, engine::Ease::Linear);
    panel->arm(kRestockPanelCloseTimer, kPanelCloseSteps);
  }
}

void slide_labels_down(engine::World& world) {
  for (std::string_view kind : kHudLabels) {
    for (engine::Object* label : world.all(kind)) {
      // Each label keeps its own x and only drops from the shown to the hidden height; a kind with
      // no label on the floor is passed over.
      label->move(label->x, kLabelShownY, label->x, kLabelHiddenY, kLabelSlideSteps,
                  engine::Ease::Linear);
    }
  }
}

// The total is posted first, so that it includes the last day even when the game starts over.
void post_progress(engine::World& world, double nivel, double hscore) {
  if (world.services_available()) world.post_score(TRAYRUSH_LEADERBOARD_ID, hscore);
  // Expects nivel already raised to the day just reached: finishing day 1 arrives here as 2 and
  // earns ach_recipe4.
  const AchievementRow* row = achievement_for(nivel);
  if (row && world.services_available()) {
    world.post_achievement(TRAYRUSH_ACHIEVEMENT_PREFIX + std::string(row->id), 100);
  }
}

int scene_after(double game_over, double nivel) {
  // Asked before the dish test, because after the last day nivel is already back at 1 and no
  // longer tells that the game was completed.
  if (game_over == 1) return core::kRoomCompleted;
  // A day on which a dish unlocks is announced first.
  if (core::new_dish_on(nivel) != 0) return core::kRoomNewRecipe;
  return core::kRoomGame;
}
}  // namespace

// ---------------------------------------------------------------- level_completed

void LevelCompleted::on_create(engine::World& world) {
  end_the_day(world);
  move(kCompletedEnterX, kBannerY, kRestX, kBannerY, kCompletedSlideSteps, engine::Ease::QuartIn);
  arm(kApplauseTimer, 1);
  close_restock_panel(world);

  core::Globals& g = core::globals(world);
  g.nivel += 1;
  day_points = g.score;
  g.hscore += g.score;
  game_over = 0;
  post_progress(world, g.nivel, g.hscore);
  // The restart must follow post_progress, which needs the full total and the day reached, and
  // come before save_progress, so that the save holds day 1 with a total of 0. game_over carries
  // the completion on to the leave timer.
  if (g.nivel == kLastDayDone) {
    game_over = 1;
    g.nivel = 1;
    g.hscore = 0;
  }
  core::save_progress(world);
}

void LevelCompleted::on_timer(engine::World& world, int timer) {
  if (timer == kApplauseTimer) {
    audio::play_cue(world, "aplausos");
    audio::stop_day_musics(world);
  } else if (timer == kLeaveTimer) {
    slide_labels_down(world);
    core::ir_a_room(world, scene_after(game_over, core::globals(world).nivel));
  }
}

void LevelCompleted::on_tap(engine::World&, double, double) {
  // Only the banner at rest listens; its leaving moves it off the rest point by the next step.
  if (x != kRestX) return;
  // The leave timer lasts as long as the slide, so the room changes once the banner is away. A tap
  // accepted during the slide would restart both, hence the test above.
  move(kRestX, kBannerY, kCompletedLeaveX, kBannerY, kCompletedSlideSteps, engine::Ease::QuartOut);
  arm(kLeaveTimer, kCompletedSlideSteps);
}

void LevelCompleted::write_vars(engine::ValueWriter& out) const {
  // Only game_over is written out; day_points is left to day_result.
  out.number("game_over", game_over);
}

// ---------------------------------------------------------------- level_failed

void LevelFailed::on_create(engine::World& world) {
  day_points = core::globals(world).score;
  audio::play_cue(world, "level_failed");
  end_the_day(world);
  move(kFailedEnterX, kBannerY, kRestX, kBannerY, kFailedSlideSteps, engine::Ease::QuartOut);
  // The day's music runs on for 15 steps under the failure cue before it is stopped.
  arm(kStopMusicTimer, kFailedMusicStopSteps);
  close_restock_panel(world);
}

void LevelFailed::on_timer(engine::World& world, int timer) {
  if (timer == kStopMusicTimer) {
    audio::stop_day_musics(world);
  } else if (timer == kLeaveTimer) {
    slide_labels_down(world);
    // nivel was not touched, so the game room opens on the same day, with no stop at the new
    // recipe room.
    core::ir_a_room(world, core::kRoomGame);
  }
}

void LevelFailed::on_tap(engine::World&, double, double) {
  if (x != kRestX) return;
  move(kRestX, kBannerY, kFailedLeaveX, kBannerY, kFailedSlideSteps, engine::Ease::QuartIn);
  arm(kLeaveTimer, kFailedSlideSteps);
}

std::optional<DayResult> day_result(const engine::World& world) {
  // A won banner is looked for first; with neither banner present the day is still undecided and
  // the result is empty.
  if (const auto* won = world.first_as<LevelCompleted>(core::kDayCompleted)) {
    return DayResult{true, won->day_points};
  }
  if (const auto* lost = world.first_as<LevelFailed>(core::kDayFailed)) {
    return DayResult{false, lost->day_points};
  }
  return std::nullopt;
}

void register_result_banner_kinds(engine::KindRegistry& kinds) {
  kinds.add<LevelCompleted>(std::string(core::kDayCompleted), std::string(core::kDayCompleted),
                            kBannerDepth);
  kinds.add<LevelFailed>(std::string(core::kDayFailed), std::string(core::kDayFailed),
                         kBannerDepth);
}

}  // namespace restaurant
