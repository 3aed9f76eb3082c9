/*
 * Registers the shop's object kinds with their depths and declares what each may create: the
 * telephone makes the panel, the panel its controls and items, and an item its indicator.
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
  // A kind can be named here before it is registered, as the panel is.
  kinds.makes(kinds.add<Telephone>(telephone, telephone, kTelephoneDepth), {panel});
  const auto panel_id = kinds.add<RestockPanel>(panel, panel, kPanelDepth);
  const std::string close(kCloseButton);
  kinds.add<CloseButton>(close, close, kControlDepth);
  const std::string ok(kOkButton);
  kinds.add<OkButton>(ok, ok, kControlDepth);
  const std::string label(kBalanceLabel);
  kinds.add<BalanceLabel>(label, label, kControlDepth);
  const std::string indicator(kIndicator);
  std::vector<std::string> controls{close, ok, label};
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    // RestockItem has no default constructor: the last argument is its dish, which lets one class
    // serve twelve kinds.
    const auto item =
        kinds.add_member<RestockItem>(item_kind(dish), item_kind(dish), kControlDepth, dish);
    kinds.makes(item, {indicator});
    controls.push_back(item_kind(dish));
  }
  // Has to follow the loop, which adds the item kinds to the list.
  kinds.makes(panel_id, std::move(controls));
  kinds.add<QuantityIndicator>(indicator, indicator, kIndicatorDepth);
}

}  // namespace shop
