#pragma once
// The battle background on "LevelManager": swaps in the stage's ground under "level_bg", points
// its top layers at the route mask, and paints the follow point's path into that mask without gaps
// at any frame rate.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
}

namespace Ombrel {

class AlphaMix;

class LevelManager final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "LevelManager"; }

  eng::GameObject* levelBg = nullptr;
  AlphaMix* alphaMix = nullptr;
  std::optional<eng::Vec2> lastPosition;
  // Distances between neighbouring units, refreshed every battling frame (a debugging aid).
  std::vector<float> CarriagePosList;

  // The stage's background template in place of the current one; its "top_bg" and "top_desc"
  // read the current mask. False (logged) when the template is not loaded or does not build.
  bool ChangeBattleBg(const std::string& levelMapName);
  void UpdateBattleBgImg(eng::Vec2 position);
  void ResetBattleBgImg();
  void UpdateDebugShow(const std::vector<float>& list) { CarriagePosList = list; }

 protected:
  void Awake() override;
};

}  // namespace Ombrel
