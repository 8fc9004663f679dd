/*
 * Shows two switches, music and sound effects, and two links. A press flips the flag in the
 * player's userData, moves the knob, sets the volume and saves. ChangeSwitchState draws both
 * switches and is steered by isAnimeActive: OnOpen turns it off to put the saved states in place
 * at once, then on so that later presses slide.
 */
#include "ui/home/ui_setting_form.h"

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "data/player/data_player.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/url_opener.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void UISettingForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    ambinenceSwitichButton = _uiBehavior->FindButton("ambinence_switich_btn");
    ambinenceButtonBG = _uiBehavior->FindImage("ambinence_btn_bg");
    ambinenceButtonImg = _uiBehavior->FindRectTransForm("ambinence_btn_img");
    soundEffectSwitichButton = _uiBehavior->FindButton("sound_effect_switich_btn");
    soundEffectButtonBG = _uiBehavior->FindImage("sound_effect_btn_bg");
    soundEffectButtonImg = _uiBehavior->FindRectTransForm("sound_effect_btn_img");
    title_text = _uiBehavior->FindText("title_text");
    music_text = _uiBehavior->FindText("music_text");
    sound_effect_text = _uiBehavior->FindText("sound_effect_text");
    rate_us_btn_text = _uiBehavior->FindText("rate_us_btn_text");
    privacy_btn_text = _uiBehavior->FindText("privacy_btn_text");
    rateusButton = _uiBehavior->FindButton("rate_us_btn");
    privacyButton = _uiBehavior->FindButton("privacy_btn");
    closeBtn = _uiBehavior->FindButton("close_btn");
  }
  dataPlayer = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  isAnimeActive = false;
  RateUSurl = kRateUsUrl;
  Privacyurl = kPrivacyUrl;
}

void UISettingForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  // The sound-effect switch and the links play no click of their own (see their handlers).
  AddButtonListener(ambinenceSwitichButton, [this] { OnMusicSwitch(); });
  AddButtonListener(
      soundEffectSwitichButton, [this] { OnSoundEffectSwitch(); }, false);
  AddButtonListener(
      rateusButton, [this] { OpenLink(RateUSurl); }, false);
  AddButtonListener(
      privacyButton, [this] { OpenLink(Privacyurl); }, false);
  AddButtonListener(closeBtn, [this] { OnCloseButton(); });
  // Must be off before the saved states are drawn and on only afterwards; a form that is opened
  // again still has it on from last time, and its knobs would slide into place.
  isAnimeActive = false;
  if (dataPlayer) {
    ChangeSwitchState(dataPlayer->userData.isOpenAmbinence, ambinenceButtonBG, ambinenceButtonImg);
    ChangeSwitchState(dataPlayer->userData.isOpenSoundEffect, soundEffectButtonBG,
                      soundEffectButtonImg);
  }
  isAnimeActive = true;
}

// Switched on, the knob rests at local x 0 with the green sprite; switched off, at kKnobOffX with
// the gray one. With animation the sprite changes at once while the knob slides along x; without
// it the knob is placed directly and its y is set to 0.
void UISettingForm::ChangeSwitchState(bool isOpen, eng::ui::Image* background,
                                      eng::ui::RectTransform* knob) {
  auto sprite = SpriteLoadManage::Sprite("UISettingForm", isOpen ? "green_bottom" : "gray_bottom");
  float x = isOpen ? 0 : kKnobOffX;
  eng::TweenManager* tweens = eng::TweenManager::Of(world());
  if (isAnimeActive) {
    if (background) background->SetSprite(sprite);
    if (knob && tweens) {
      eng::Transform& t = knob->gameObject().transform();
      tweens->Kill(&knob->gameObject());  // a second press takes the knob from where it is
      // SetTarget ties the tween to the knob's object, which is the key both Kill calls use to
      // find it.
      tweens->LocalMoveX(t, x, kSwitchSeconds)
          .SetEase(eng::Ease::InOutQuart)
          .SetTarget(&knob->gameObject());
    }
    return;
  }
  if (knob) {
    // A slide still running from an earlier press would otherwise go on moving the knob after it
    // is placed.
    if (tweens) tweens->Kill(&knob->gameObject());
    knob->gameObject().transform().SetLocalPosition({x, 0});
  }
  if (background) background->SetSprite(sprite);
}

void UISettingForm::SaveProgress() {
  if (dataPlayer) dataPlayer->SaveData();
}

void UISettingForm::OnMusicSwitch() {
  if (!dataPlayer) return;
  // A reference into userData, so the flip below is already in the data that SaveProgress writes.
  // Starting from on, a press stores false, sends the knob to kKnobOffX and sets the Music volume
  // to 0.
  bool& on = dataPlayer->userData.isOpenAmbinence;
  on = !on;
  ChangeSwitchState(on, ambinenceButtonBG, ambinenceButtonImg);
  SoundExtension::SetVolume(GameEntry::Sound, "Music", on ? 1.0f : 0.0f);
  SaveProgress();
}

void UISettingForm::OnSoundEffectSwitch() {
  if (!dataPlayer) return;
  bool& on = dataPlayer->userData.isOpenSoundEffect;
  on = !on;
  if (on)
    PlayUISound(static_cast<int>(
        EnumSound::Sound_UI_Button));  // heard only when sound effects come back on
  ChangeSwitchState(on, soundEffectButtonBG, soundEffectButtonImg);
  SoundExtension::SetVolume(GameEntry::Sound, "SFX", on ? 1.0f : 0.0f);
  // Both sound groups follow the one flag, so they have to be set together.
  SoundExtension::SetVolume(GameEntry::Sound, "SFX/UI", on ? 1.0f : 0.0f);
  SaveProgress();
}

// A missing opener service and a failed Open end the same way, with a logged warning and nothing
// shown to the player.
void UISettingForm::OpenLink(const std::string& url) {
  auto* opener = world().Service<eng::UrlOpener>();
  if (!opener || !opener->Open(url)) fw::Log::Warning("Could not open '{0}'.", url);
}

// Saves before closing even if no switch was pressed; each press has already saved its own change.
void UISettingForm::OnCloseButton() {
  SaveProgress();
  Close(false);
}

}  // namespace Ombrel
