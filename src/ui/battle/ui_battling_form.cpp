/*
 * Shows the running battle's numbers and cues as the battle pushes them in, and computes none of
 * them itself. OnOpen puts every display back to its starting state and subscribes to state
 * changes before it announces the form, so nothing pushed in answer to the announcement is
 * overwritten by the reset. isInGuide links the crosshair to the tutorial: while it is set,
 * showing the crosshair hides the tip and finger, and hiding the crosshair brings them back. The
 * last coin value is kept so that the pause dialog can be opened with it.
 */
#include "ui/battle/ui_battling_form.h"

#include <string>

#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {
void SetShown(eng::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
// Passes null through, so widgets that OnInit did not find can go straight into SetShown, which
// ignores null.
eng::GameObject* ObjectOf(eng::Component* c) { return c ? &c->gameObject() : nullptr; }
}  // namespace

void UIBattlingForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    pauseBtn = _uiBehavior->FindButton("pause_btn");
    expSlider = _uiBehavior->FindSlider("exp_slider");
    levelNumText = _uiBehavior->FindText("level_num_text");
    coinNumText = _uiBehavior->FindText("coin_num_text");
    progressSlider = _uiBehavior->FindSlider("progress_slider");
    bossCome = _uiBehavior->FindGameObject("boss_come");
    focusFireImg = _uiBehavior->FindImage("focus_fire_img");
    guideTip = _uiBehavior->FindImage("guide_tip");
    guideTipText = _uiBehavior->FindText("guide_tip_text");
    guideFingerSkeleton = _uiBehavior->FindGameObject("guide_finger_skeleton");
  }
  dataPlayer = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
}

void UIBattlingForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  AddButtonListener(pauseBtn, [this] { OnPauseButton(); });
  // The sliders are display only, so they are set without raising their change callbacks.
  if (expSlider) expSlider->SetValueWithoutNotify(0);
  if (levelNumText) levelNumText->SetText("1");
  if (coinNumText) coinNumText->SetText("0");
  if (progressSlider) progressSlider->SetValueWithoutNotify(0);
  // A banner timer from an earlier opening may still be running. If the banner was shown at 0 s
  // and again at 1.5 s after a reopening, the old timer would hide it at 2 s, after only 0.5 s.
  if (auto* tweens = eng::TweenManager::Of(world()); tweens && bossCome) tweens->Kill(bossCome);
  SetShown(bossCome, false);
  SetShown(ObjectOf(focusFireImg), false);
  SetGuideShown(false);
  isInGuide = false;
  battleCoinNum = 0;
  Subscribe(BattleStateChangedEventArgs::EventId,
            fw::EventHandler(this, &UIBattlingForm::OnBattleStateChanged));
  if (GameEntry::Event)
    GameEntry::Event->Fire(AsSender(), UIFormOpenedEventArgs::Create(EnumUIForm::UIBattlingForm));
  SoundExtension::PlayMusic(GameEntry::Sound, EnumSound::BGM_Battle);
  // This follows the reset above, which would otherwise hide the guide again. The finger is placed
  // at once so that it does not first appear at its old spot.
  if (dataPlayer && dataPlayer->CheckGuideShouldBeShow(GuideStep::FocusFire)) {
    isInGuide = true;
    SetGuideShown(true);
    PlaceFingerOnWorldOrigin();
  }
}

void UIBattlingForm::Update(float deltaTime) {
  GuiFormEx::Update(deltaTime);
  // The finger is a UI object that marks a point in the world, so its place is worked out anew
  // each frame to stay right if the camera moves.
  if (guideFingerSkeleton && guideFingerSkeleton->activeSelf()) PlaceFingerOnWorldOrigin();
}

void UIBattlingForm::SetGuideShown(bool shown) {
  SetShown(ObjectOf(guideTip), shown);
  SetShown(guideFingerSkeleton, shown);
}

void UIBattlingForm::PlaceOnScreen(eng::GameObject& o, eng::Vec2 screenPos) {
  auto* rect = o.GetComponent<eng::ui::RectTransform>();
  eng::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  eng::Vec2 world = screenPos;
  // If the canvas cannot convert the point, the object stays where it was. Without a canvas the
  // screen point itself is used as the position.
  if (canvas && !canvas->ScreenToWorld(screenPos, world)) return;
  o.transform().SetPosition(world);
}

void UIBattlingForm::PlaceFingerOnWorldOrigin() {
  eng::Camera* camera = eng::Camera::Main(world());
  if (!camera || !guideFingerSkeleton) return;
  PlaceOnScreen(*guideFingerSkeleton, camera->WorldToScreenPoint({0, 0}));
}

void UIBattlingForm::UpdateExpValue(int levelNum, float expValue) {
  if (expSlider) expSlider->SetValueWithoutNotify(expValue);
  if (levelNumText) levelNumText->SetText(std::to_string(levelNum));
}

void UIBattlingForm::UpdateCoinValue(int coinValue) {
  if (coinNumText) coinNumText->SetText(std::to_string(coinValue));
  // Stored even when the text widget is missing, because OnPauseButton hands this number to the
  // pause dialog.
  battleCoinNum = coinValue;
}

void UIBattlingForm::UpdateProgressValue(float progressValue) {
  if (progressSlider) progressSlider->SetValueWithoutNotify(progressValue);
}

void UIBattlingForm::ShowBossCome() {
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_BossWarning);
  if (!bossCome) return;
  bossCome->SetActive(true);
  if (eng::TweenManager* tweens = eng::TweenManager::Of(world())) {
    // The callback runs two seconds later, when the banner may already be destroyed; the Ref then
    // yields null.
    eng::Ref<eng::GameObject> banner(bossCome);
    tweens->Sequence()
        .AppendInterval(kBossComeSeconds)
        .AppendCallback([banner] {
          if (eng::GameObject* b = banner.Get()) b->SetActive(false);
        })
        .SetTarget(bossCome);
  }
}

void UIBattlingForm::ShowCrossHair(eng::Vec2 screenPos) {
  if (focusFireImg) {
    focusFireImg->gameObject().SetActive(true);
    PlaceOnScreen(focusFireImg->gameObject(), screenPos);
  }
  // The player is now aiming, so the tip and finger get out of the way. isInGuide stays set, which
  // lets HideCrossHair show them again if the step was not completed.
  if (isInGuide) SetGuideShown(false);
}

void UIBattlingForm::UpdateCrossHairPos(eng::Vec2 screenPos) {
  if (focusFireImg) PlaceOnScreen(focusFireImg->gameObject(), screenPos);
}

void UIBattlingForm::HideCrossHair() {
  SetShown(ObjectOf(focusFireImg), false);
  if (isInGuide) SetGuideShown(true);
}

void UIBattlingForm::FinishFocusFireGuide() {
  // Clearing the flag is what ends the guide for good. Whether HideCrossHair comes before or after
  // this call, the tip ends up hidden.
  isInGuide = false;
  SetGuideShown(false);
}

void UIBattlingForm::OnPauseButton() {
  // The pause event goes out before the dialog is opened. After UpdateCoinValue(35) the dialog
  // shows 35, and with no coin update since opening it shows 0.
  if (GameEntry::Event) GameEntry::Event->Fire(AsSender(), OnBattlePauseEventsArgs::Create());
  UIExtension::OpenUIForm(EnumUIForm::UIBattlePauseForm, UIBattlePauseParam::Create(battleCoinNum));
}

void UIBattlingForm::OnBattleStateChanged(void*, fw::GameEventArgs& e) {
  BattleState after = static_cast<BattleStateChangedEventArgs&>(e).StateAfterChange;
  // Other states leave the form open.
  if (after == BattleState::Stop || after == BattleState::Settlement) Close(false);
}

}  // namespace Ombrel
