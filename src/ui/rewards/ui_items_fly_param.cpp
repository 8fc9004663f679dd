/*
 * Builds the fly form's open parameter from a pooled object.
 */
#include "ui/rewards/ui_items_fly_param.h"

#include "framework/pool/reference_pool.h"

namespace Ombrel {

UIItemsFlyParam* UIItemsFlyParam::Create(ItemType itemType, FlyTrackType flyType, int count,
                                         std::function<void()> completedCallback,
                                         std::vector<std::array<float, 3>> passPointsInPath) {
  // Clear leaves the fields as they are, so every field is assigned here; one left out could keep
  // a reused object's earlier value.
  auto* p = fw::ReferencePool::Acquire<UIItemsFlyParam>();
  p->FlyItemType = itemType;
  p->FlyType = flyType;
  p->ItemCount = count;
  p->competedCallback = std::move(completedCallback);
  p->PassPointsInPath = std::move(passPointsInPath);
  return p;
}

}  // namespace Ombrel
