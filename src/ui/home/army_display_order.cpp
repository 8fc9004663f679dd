/*
 * Turns the saved weapon families into a list of ids for display, and guards preview requests
 * against late answers. ArmyDisplayOrder filters the save and looks up each sorting order, then
 * leaves the sorting to StableOrderBy. RequestPreview shares no state with them.
 */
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

// For example (7, 20), (3, 10), (5, 20) gives 3, 7, 5: family 7 stays ahead of 5 because their
// orders are equal. A plain std::sort would not promise that.
std::vector<int> StableOrderBy(std::vector<std::pair<int, int>> idAndOrder) {
  std::stable_sort(idAndOrder.begin(), idAndOrder.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<int> ids;
  ids.reserve(idAndOrder.size());
  for (const auto& e : idAndOrder) ids.push_back(e.first);
  return ids;
}

std::vector<int> ArmyDisplayOrder(const Data::DataPlayer& player, const Data::DataEquip& equip,
                                  bool unlockedOnly) {
  std::vector<std::pair<int, int>> entries;
  for (const auto& [id, info] : player.userData.currentEquipInfoDic) {
    // Locked families are skipped before the table lookup, so with unlockedOnly a locked family
    // missing from the table is not logged.
    if (unlockedOnly && !info.isUnlock) continue;
    const Data::EquipData* data = equip.GetEquipData(id);
    if (!data) {
      fw::Log::Error("Weapon family '{0}' of the save is not in the equipment table.", id);
      continue;
    }
    entries.push_back({id, data->SortingOrder()});
  }
  return StableOrderBy(std::move(entries));
}

void RequestPreview(eng::SkeletonGraphic* graphic, const std::string& skeletonName,
                    std::function<bool()> stillWanted) {
  if (!graphic) return;
  eng::Ref<eng::SkeletonGraphic> target(graphic);
  SkeletonLoadManage::Skeleton(skeletonName, [target, wanted = std::move(stillWanted)](
                                                 const std::shared_ptr<eng::SkeletonData>& data) {
    eng::SkeletonGraphic* g = target.Get();
    // An empty stillWanted counts as yes. When the data failed to arrive, the graphic keeps what
    // it shows.
    if (!g || !data || (wanted && !wanted())) return;
    g->SetSkeletonData(data);
    g->Initialize(true);
  });
}

}  // namespace Ombrel
