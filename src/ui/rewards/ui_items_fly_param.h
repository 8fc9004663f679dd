#pragma once
// The open parameter of the reward fly form: what flies, how, how many, from where, and what to
// call at each arrival.
#include <array>
#include <functional>
#include <vector>

#include "shell/form_base/ui_form_params.h"

namespace Ombrel {

enum class ItemType {
  COIN = 0,
  GEM = 1,
  BLUEBOTTLE = 2,
  REDBOTTLE = 3,
  BATTLECOIN = 4,
  ADTICKET = 5
};
enum class FlyTrackType { PointExplosion_PointBack = 0, PointToPoint = 1, SceneDropCoin = 2 };

class UIItemsFlyParam : public UIFormParam {
 public:
  // Points of three floats (x, y, z); only the first is read: times 100, the icons' local start.
  std::vector<std::array<float, 3>> PassPointsInPath;
  ItemType FlyItemType = ItemType::COIN;
  FlyTrackType FlyType = FlyTrackType::PointExplosion_PointBack;
  int ItemCount = 0;
  std::function<void()> competedCallback;  // optional

  static UIItemsFlyParam* Create(ItemType itemType, FlyTrackType flyType, int count,
                                 std::function<void()> completedCallback,
                                 std::vector<std::array<float, 3>> passPointsInPath);
  void Clear() override {}
};

}  // namespace Ombrel
