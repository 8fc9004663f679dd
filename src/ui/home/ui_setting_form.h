#pragma once
// Settings (form 105): the music and sound-effect switches, each a background with a sliding
// knob ("green_bottom" with the knob at x 0 when on, "gray_bottom" at x -46 when off), saved in
// the player's progress and applied to the sound groups, and two links (store page, privacy
// policy) opened in the browser through the device's URL opener.
#include <string>

#include "shell/form_base/gui_form_ex.h"

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng::ui

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataPlayer;
}

class UISettingForm : public GuiFormEx {
 public:
  // The build's addresses of the game's store page and privacy policy.
  static constexpr const char* kRateUsUrl = "https://ombrel.example.com/store";
  static constexpr const char* kPrivacyUrl = "https://ombrel.example.com/privacy";
  static constexpr float kKnobOffX = -46;
  static constexpr float kSwitchSeconds = 0.2f;

  std::string_view TypeName() const override { return "UISettingForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

 private:
  void ChangeSwitchState(bool isOpen, eng::ui::Image* background, eng::ui::RectTransform* knob);
  void OnMusicSwitch();
  void OnSoundEffectSwitch();
  void OpenLink(const std::string& url);
  void OnCloseButton();
  void SaveProgress();

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* ambinenceSwitichButton = nullptr;
  eng::ui::Image* ambinenceButtonBG = nullptr;
  eng::ui::RectTransform* ambinenceButtonImg = nullptr;
  eng::ui::Button* soundEffectSwitichButton = nullptr;
  eng::ui::Image* soundEffectButtonBG = nullptr;
  eng::ui::RectTransform* soundEffectButtonImg = nullptr;
  eng::ui::Text* title_text = nullptr;
  eng::ui::Text* music_text = nullptr;
  eng::ui::Text* sound_effect_text = nullptr;
  eng::ui::Text* rate_us_btn_text = nullptr;
  eng::ui::Text* privacy_btn_text = nullptr;
  eng::ui::Button* rateusButton = nullptr;
  eng::ui::Button* privacyButton = nullptr;
  eng::ui::Button* closeBtn = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  std::string RateUSurl;
  std::string Privacyurl;
  bool isAnimeActive = false;
};

}  // namespace Ombrel
