/*
 * Waits for effect events and plays a skeleton animation at the position each matching event
 * carries. The graphic is looked up at init, and opening the form subscribes to the event and
 * hides the graphic. The handler filters by effect type, shows the graphic and leaves it to the
 * animation's completion to hide it again.
 */
#include "ui/guide/ui_effect_form.h"

#include "base/events/game_events.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

void UIEffectForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  // If the behaviour or the named graphic is missing, the pointer stays null and later events do
  // nothing.
  if (auto* ui = gameObject().GetComponent<UIBehavior>())
    equipUpgradeEffect = ui->FindSkeletonGraphic("equip_upgrade_effect");
}

void UIEffectForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  Subscribe(UIEffectEventArgs::EventId,
            fw::EventHandler::Keyed(
                this, 0, [this](void* sender, fw::GameEventArgs& e) { ShowUIEffect(sender, e); }));
  if (equipUpgradeEffect) equipUpgradeEffect->gameObject().SetActive(false);
}

void UIEffectForm::ShowUIEffect(void*, fw::GameEventArgs& e) {
  // The handler receives the base argument type, so the cast yields null for other arguments, and
  // these are ignored.
  auto* effect = dynamic_cast<UIEffectEventArgs*>(&e);
  if (effect && effect->TargetEffectType == EnumUIEffectType::EquipUpgrade)
    ShowEquipUpgradeEffect(effect->TargetPos);
}

void UIEffectForm::ShowEquipUpgradeEffect(eng::Vec2 targetPos) {
  if (!equipUpgradeEffect) return;
  eng::GameObject& o = equipUpgradeEffect->gameObject();
  o.transform().SetPosition(targetPos);
  o.SetActive(true);
  eng::AnimationState* state = equipUpgradeEffect->animationState();
  // Played without looping, because the handler added below hides the object at the first
  // completion.
  eng::TrackEntry* entry = state ? state->SetAnimation(0, kAnimation, false) : nullptr;
  if (!entry) return;
  // The handler runs later, so it holds a Ref and skips an object that has been destroyed
  // meanwhile.
  eng::Ref<eng::GameObject> shown(&o);
  entry->Complete.Add([shown](eng::TrackEntry&) {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace Ombrel
