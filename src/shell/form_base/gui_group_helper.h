#pragma once
// The helper of every form group ("Ombrel.GuiGroupHelper" in the form manager's configuration): the
// group's object gets a canvas and a raycaster, is stretched over the form root, and sorts at
// 100 x the group depth.
#include "framework/ui/ui_group.h"

namespace eng::ui {
class Canvas;
}

namespace Ombrel {

class GuiGroupHelper : public fw::UIGroupHelper {
 public:
  static constexpr int DepthFactor = 100;
  std::string_view TypeName() const override { return "GuiGroupHelper"; }

  void SetDepth(int depth) override;
  int SortingOrder() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CacheCanvas();
  int m_Depth = 0;
  eng::ui::Canvas* m_CachedCanvas = nullptr;
};

}  // namespace Ombrel
