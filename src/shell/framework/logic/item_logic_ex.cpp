/*
 * Ends an item's show by running the base hide before the helpers' release, and instantiates
 * LogicHelpers for this owner.
 */
#include "shell/framework/logic/item_logic_ex.h"

#include "shell/framework/logic/logic_helpers_impl.h"

namespace Ombrel {

template class LogicHelpers<ItemLogicEx>;

void ItemLogicEx::OnHide(bool isShutdown, void* userData) {
  fw::item::ItemLogic::OnHide(isShutdown, userData);
  ReleaseHelpers();
}

}  // namespace Ombrel
