/*
 * Registers the shop's object kinds with their depths, tap boxes and the kinds each one creates.
 * The links form a chain: the telephone makes the panel, the panel its controls and items, and
 * each item its indicator. Names come from the shared constants and item_kind, so lookups
 * elsewhere by those names find the same kinds.
 */
#include "shop/kinds.hpp"

#include <string>
#include <vector>

#include "shop/controls.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"
#include "shop/telephone.hpp"

namespace shop {

void register_kinds(engine::KindRegistry& kinds) {
  const std::string telephone(kTelephone);
  const std::string panel(kPanel);
  const auto phone = kinds.add<Telephone>(telephone, telephone, kTelephoneDepth);
  kinds.makes(phone, {panel});
  kinds.taps_within(phone, engine::finger_box());
  // The id is kept because the list of what the panel makes is complete only after the dish loop.
  const auto panel_id = kinds.add<RestockPanel>(panel, panel, kPanelDepth);
  const std::string close(kCloseButton);
  // The close button keeps its small picture in the panel's corner: its box reaches to the
  // scene's edges, the nearest item well clear.
  kinds.taps_within(kinds.add<CloseButton>(close, close, kControlDepth),
                    {engine::kSceneWidth - engine::kFingerSize - kCloseX, -kCloseY,
                     engine::kSceneWidth - kCloseX, engine::kFingerSize - kCloseY});
  const std::string ok(kOkButton);
  kinds.taps_within(kinds.add<OkButton>(ok, ok, kControlDepth), engine::finger_box(kOkWidth));
  const std::string label(kBalanceLabel);
  kinds.add<BalanceLabel>(label, label, kControlDepth);
  const std::string indicator(kIndicator);
  std::vector<std::string> controls{close, ok, label};
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    // The trailing dish goes to the item's constructor, so one class serves all twelve kinds.
    const auto item =
        kinds.add_member<RestockItem>(item_kind(dish), item_kind(dish), kControlDepth, dish);
    kinds.makes(item, {indicator});
    controls.push_back(item_kind(dish));
  }
  // By now the list holds 15 names: three controls and twelve items.
  kinds.makes(panel_id, std::move(controls));
  kinds.add<QuantityIndicator>(indicator, indicator, kIndicatorDepth);
}

}  // namespace shop
