#pragma once
// The pressed look of a button: while an interactable button is held its normal image gives way
// to the pressed one (and the object inside the button moves onto it); release, enable and
// disable bring the normal look back.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Image;
}  // namespace eng::ui

namespace Ombrel {

class UIBtnBgEffect : public eng::Component,
                      public eng::ui::IPointerDownHandler,
                      public eng::ui::IPointerUpHandler {
 public:
  std::string_view TypeName() const override { return "UIBtnBgEffect"; }

  eng::ui::Button* btn = nullptr;
  eng::Ref<eng::ui::Image> btnBaseImg;
  eng::Ref<eng::ui::Image> btnBg;
  eng::Ref<eng::GameObject> goInBtn;  // optional

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override { Restore(); }

 protected:
  void Awake() override;
  void OnEnable() override { Restore(); }
  void OnDisable() override { Restore(); }

 private:
  void Restore();
};

}  // namespace Ombrel
