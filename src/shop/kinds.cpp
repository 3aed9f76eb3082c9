#include "shop/kinds.hpp"

#include "shop/controls.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"
#include "shop/telephone.hpp"

namespace shop {

void register_kinds(engine::KindRegistry& kinds) {
  const std::string telephone(kTelephone);
  kinds.add<Telephone>(telephone, telephone, kTelephoneDepth);
  const std::string panel(kPanel);
  kinds.add<RestockPanel>(panel, panel, kPanelDepth);
  const std::string close(kCloseButton);
  kinds.add<CloseButton>(close, close, kControlDepth);
  const std::string ok(kOkButton);
  kinds.add<OkButton>(ok, ok, kControlDepth);
  const std::string label(kBalanceLabel);
  kinds.add<BalanceLabel>(label, label, kControlDepth);
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    kinds.add_member<RestockItem>(item_kind(dish), item_kind(dish), kControlDepth, dish);
  }
  const std::string indicator(kIndicator);
  kinds.add<QuantityIndicator>(indicator, indicator, kIndicatorDepth);
}

}  // namespace shop
