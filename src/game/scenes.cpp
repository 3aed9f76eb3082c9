// Where everything stands in each scene, in creation order.
#include <string>
#include <string_view>

#include "audio/names.hpp"
#include "core/constants.hpp"
#include "core/names.hpp"
#include "engine/scene_geometry.hpp"
#include "game/scenes.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"
#include "restaurant/station_table.hpp"
#include "screens/names.hpp"

namespace game {

namespace {
using engine::kSceneCentreX;
using engine::Placement;
using namespace restaurant;

constexpr int kBanknotes = 8;

// The name is copied into a string of its own, so the view need not outlive the call. Kinds given
// no position stand at (0, 0).
Placement at(std::string_view kind, double x = 0, double y = 0) {
  return {std::string(kind), x, y, {}};
}

// Called last by every scene but the boot scene, so the back key and then the curtain come after
// everything else placed there.
void add_curtain_and_back_key(std::vector<Placement>& s) {
  s.push_back(at(core::kBackKey));
  s.push_back(at(core::kOpeningCurtain));
}

std::vector<Placement> boot_scene() {
  return {at(core::kGlobalsHolder), at(core::kBootLogo)};
}

std::vector<Placement> menu_scene() {
  std::vector<Placement> s{
      at(core::kMenuBackground),
      at(screens::kTitle, kSceneCentreX, 120),
      at(screens::kExitButton, 70, 418),
      at(screens::kAchievementsButton, 704, 418),
      at(screens::kLeaderboardButton, 790, 418),
      at(screens::kPlayButton, kSceneCentreX, 320),
      at(screens::kDaySelector, 680, 262),
      at(screens::kSoundSwitch, 790, 60),
  };
  add_curtain_and_back_key(s);
  return s;
}

std::vector<Placement> floor_scene() {
  std::vector<Placement> s{at(kDayStarter), at(kFloorBackground), at(audio::kBoardKind)};
  // Each table adds six placements in a row: customer, bubble, patience bar and three icons. With
  // three placed before the loop, the customer of table t has index 3 + 6t, so table 1 starts at
  // 9. The column hangs on table.x, but only the customer takes the table's own y.
  for (int t = 0; t < core::kTables; ++t) {
    const auto& table = kCustomerTables[static_cast<size_t>(t)];
    s.push_back(at(customer_kind(t), table.x, table.y));
    s.push_back(at(bubble_kind(t), table.x, kBubbleY));
    s.push_back(at(patience_bar_kind(t), table.x, kPatienceBarY));
    for (int i = 0; i < 3; ++i) {
      // Icon kinds count from 1 and the offsets from 0: i = 0 pairs icon 1 with kIconOffsetX[0].
      s.push_back(
          at(order_icon_kind(t, i + 1), table.x + kIconOffsetX[static_cast<size_t>(i)], kIconY));
    }
  }
  // Dish numbers index kDishStations directly, so entry 0 is not placed and the table needs at
  // least 13 entries.
  for (int d = 1; d <= 12; ++d) {
    const auto& st = kDishStations[static_cast<size_t>(d)];
    s.push_back(at(station_kind(d), st.x, st.y));
  }
  s.push_back(at(kDrinkMachine, kDrinkMachineX, kDrinkMachineY));
  s.push_back(at(kCola, kColaRow.x, kColaRow.y));
  s.push_back(at(kTrash, kTrashX, kTrashY));
  s.push_back(at(kWaitress, kWaitressStartX, kWaitressStartY));
  // The slots start on the waitress's own spot and follow her in creation order; unlike the icons,
  // they count from 0.
  for (int slot = 0; slot < 3; ++slot) {
    s.push_back(at(tray_slot_kind(slot), kWaitressStartX, kWaitressStartY));
  }
  s.push_back(at(audio::kScoreLabel, kLabelScoreX, kLabelHiddenY));
  s.push_back(at(kDayLabel, kLabelDayX, kLabelHiddenY));
  s.push_back(at(kGoalLabel, kLabelGoalX, kLabelHiddenY));
  s.push_back(at(core::kClockFace, kClockX, kClockY));
  s.push_back(at(kClockHand, kClockX, kClockY));
  s.push_back(at(kTelephone, kTelephoneX, kTelephoneY));
  s.push_back(at(screens::kMenuButton, kFloorMenuButtonX, kFloorMenuButtonY));
  s.push_back(at(kPauseButton, kPauseButtonX, kPauseButtonY));
  s.push_back(at(screens::kSoundSwitch, kFloorSoundSwitchX, kFloorSoundSwitchY));
  s.push_back(at(core::kDayBanner, kSceneCentreX, kDayBannerY));
  add_curtain_and_back_key(s);
  return s;
}

// The drink machine, trash and telephone reuse the floor's coordinates, so they stand in the same
// places in both scenes.
std::vector<Placement> new_recipe_scene() {
  std::vector<Placement> s{
      at(core::kNewRecipeBackground), at(kDrinkMachine, kDrinkMachineX, kDrinkMachineY),
      at(kTrash, kTrashX, kTrashY),   at(kTelephone, kTelephoneX, kTelephoneY),
      at(screens::kNewRecipeStarter), at(screens::kMenuButton, kMenuButtonX, kMenuButtonY),
  };
  add_curtain_and_back_key(s);
  return s;
}

std::vector<Placement> completed_scene() {
  std::vector<Placement> s{at(core::kCompletedBackground)};
  // Notes stand 105 apart from x = 60, so the eighth, i = 7, is at 60 + 735 = 795.
  for (int i = 0; i < kBanknotes; ++i) s.push_back(at(screens::kBanknote, 60.0 + i * 105, -100));
  s.push_back(at(screens::kCompletedBanner, kSceneCentreX, 150));
  s.push_back(at(screens::kJumpingGirl, kSceneCentreX, 440));
  s.push_back(at(screens::kMenuButton, kMenuButtonX, kMenuButtonY));
  add_curtain_and_back_key(s);
  return s;
}
}  // namespace

// World::start and goto_scene take scene names as text, so a name changed here must change in
// their callers too.
engine::SceneList make_scenes() {
  return {
      {"room_init", boot_scene()},           {"room_menu", menu_scene()},
      {"room_game", floor_scene()},          {"room_new_recipe", new_recipe_scene()},
      {"room_completed", completed_scene()},
  };
}

}  // namespace game
