#pragma once
// The open parameters of the dormant tutorial forms: what to point at, the tutorial step whose
// text and hole size they show, and what to run when the form closes.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "shell/form_base/ui_form_params.h"

namespace Ombrel {
namespace Data {
class GuideData;
}

// Drag hint: press on the target and drag towards VecDragTarget.
class UIGuideDragParam : public UIFormParam {
 public:
  eng::Ref<eng::GameObject> Target;
  eng::Vec2 VecDragTarget{};  // world point the finger moves to
  const Data::GuideData* GuideData = nullptr;
  std::function<void()> CloseCallBack;

  static UIGuideDragParam* Create(eng::GameObject* target, eng::Vec2 dragTarget,
                                  const Data::GuideData* guideData,
                                  std::function<void()> closeBack);
  void Clear() override;
};

// Highlight with a text over the target.
class UIGuideParam : public UIFormParam {
 public:
  eng::Ref<eng::GameObject> Target;
  const Data::GuideData* GuideData = nullptr;
  std::function<void()> CloseCallBack;
  std::function<void()> SkipCallBack;  // kept; nothing runs it

  static UIGuideParam* Create(eng::GameObject* target, const Data::GuideData* guideData,
                              std::function<void()> closeBack, std::function<void()> skipBack);
  void Clear() override;
};

}  // namespace Ombrel
