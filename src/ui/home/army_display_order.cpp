#include "ui/home/army_display_order.h"

#include <algorithm>
#include <memory>

#include "base/assets/skeleton_load_manage.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/equip_data.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "framework/log/log.h"

namespace Ombrel {

std::vector<int> ArmyDisplayOrder(const Data::DataPlayer& player, const Data::DataEquip& equip, bool unlockedOnly) {
  struct Entry {
    int id;
    int order;
  };
  std::vector<Entry> entries;
  for (const auto& [id, info] : player.userData.currentEquipInfoDic) {
    if (unlockedOnly && !info.isUnlock) continue;
    const Data::EquipData* data = equip.GetEquipData(id);
    if (!data) {
      fw::Log::Error("Weapon family '{0}' of the save is not in the equipment table.", id);
      continue;
    }
    entries.push_back({id, data->SortingOrder()});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<int> ids;
  ids.reserve(entries.size());
  for (const Entry& e : entries) ids.push_back(e.id);
  return ids;
}

void RequestPreview(eng::SkeletonGraphic* graphic, const std::string& skeletonName, std::function<bool()> stillWanted) {
  if (!graphic) return;
  eng::Ref<eng::SkeletonGraphic> target(graphic);
  SkeletonLoadManage::Skeleton(skeletonName, [target, wanted = std::move(stillWanted)](const std::shared_ptr<eng::SkeletonData>& data) {
    eng::SkeletonGraphic* g = target.Get();
    if (!g || !data || (wanted && !wanted())) return;
    g->SetSkeletonData(data);
    g->Initialize(true);
  });
}

}  // namespace Ombrel
