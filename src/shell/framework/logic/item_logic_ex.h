#pragma once
// Item logic with its own event subscriber, entity loader and item loader, each made on first use
// and released when the item hides (the twin of EntityLogicEx).
#include "base/item_module/item_logic.h"
#include "shell/framework/logic/logic_helpers.h"

namespace Ombrel {

class ItemLogicEx : public fw::item::ItemLogic, public LogicHelpers<ItemLogicEx> {
 public:
  std::string_view TypeName() const override { return "ItemLogicEx"; }
  // ItemLogic's hide, then: unsubscribe all, hide every entity and every item shown through this
  // logic, giving each helper back to the pool.
  void OnHide(bool isShutdown, void* userData) override;
};

}  // namespace Ombrel
