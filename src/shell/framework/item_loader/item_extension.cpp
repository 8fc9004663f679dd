#include "shell/framework/item_loader/item_extension.h"

#include "base/data_module/data_component.h"
#include "base/item_module/item_component.h"
#include "data/stores/data_item.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

int ItemExtension::GenerateSerialId(fw::item::ItemComponent*) { return ++s_SerialId; }

void ItemExtension::ShowItem(fw::item::ItemComponent* component, int serialId, int itemId,
                             const fw::item::ItemLogicType& logicType, void* userData) {
  Data::ItemData* row = GameEntry::Data->GetData<Data::DataItem>()->GetItemData(itemId);
  if (!row) {
    fw::Log::Warning("Can not load item id '{0}' from data table.", itemId);
    return;
  }
  component->ShowItem(serialId, logicType, row->AssetPath(), row->ItemGroupData()->Name(),
                      kShowPriority, userData);
}

}  // namespace Ombrel
