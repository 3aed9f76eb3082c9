/*
 * Registers the objects of two announcements, the new recipe and the completed game, with their
 * pictures and depths, and declares the chain in which the starter makes the recipe banner and the
 * banner makes its cards.
 */
#include <string>

#include "screens/completed.hpp"
#include "screens/completed_notes.hpp"
#include "screens/names.hpp"
#include "screens/new_recipe.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

namespace {
// A lower depth is drawn in front: the banners at -50 cover the girl at -45 and the banknotes at
// -40.
constexpr int kBannerDepth = -50;
constexpr double kBannerWidth = 620, kBannerHeight = 400;  // the new recipe's picture
constexpr int kCardDepth = -55;                            // over its banner
constexpr int kGirlDepth = -45;
constexpr int kBanknoteDepth = -40;
constexpr int kFirstNewDish = 4;
constexpr int kLastDish = 12;
}  // namespace

void register_announcement_kinds(engine::KindRegistry& kinds) {
  kinds.makes(kinds.add<NewRecipeStarter>(std::string(kNewRecipeStarter), "", 0),
              {"cartel_new_recipe"});
  const auto banner =
      kinds.add<NewRecipeBanner>("cartel_new_recipe", "cartel_new_recipe", kBannerDepth);
  // Its picture at rest: the pop-in's overshoot would reach the menu button in the corner.
  kinds.taps_within(banner, engine::finger_box(kBannerWidth, kBannerHeight));
  // Both ends count, so dishes 4 to 12 give nine card kinds, each using one name for kind and
  // picture.
  for (int dish = kFirstNewDish; dish <= kLastDish; ++dish) {
    kinds.add<RecipeCard>(recipe_card_kind(dish), recipe_card_kind(dish), kCardDepth);
    kinds.makes(banner, {recipe_card_kind(dish)});
  }
  kinds.add<CompletedBanner>(std::string(kCompletedBanner), std::string(kCompletedBanner),
                             kBannerDepth);
  kinds.add<Banknote>(std::string(kBanknote), std::string(kBanknote), kBanknoteDepth);
  kinds.add<JumpingGirl>(std::string(kJumpingGirl), std::string(kJumpingGirl), kGirlDepth);
}

}  // namespace screens
