#pragma once
// The buff choice at a level-up (form 111): one card per offered buff, in offer order, over a
// full-screen shade that takes every touch. The first card tapped is the choice of this opening:
// it grows to 1.05 while the others shrink to nothing, and 0.6 s after its SelectBuffEventArgs is
// handled the form fires FinishSelectBattleBuffEventArgs with that one buff and closes. The
// battle is paused meanwhile, so the tweens and the wait run on real time.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/event/event_handler.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace fw {
class GameEventArgs;
}

namespace Ombrel {

class EventSubscriber;
class UIBehavior;
namespace Data {
class BuffData;
class DataBuff;
}  // namespace Data

// One offered buff. Cards of one opening share a token: the first tap takes it, later taps on any
// card of that opening do nothing.
class UIBattleSelectBuffCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UIBattleSelectBuffCell.json";
  static constexpr float kScaleSeconds = 0.5f;
  static constexpr float kChosenScale = 1.05f;
  std::string_view TypeName() const override { return "UIBattleSelectBuffCell"; }

  void ConfigureCell(Data::BuffData* buffData, std::shared_ptr<bool> choiceTaken);
  Data::BuffData* Buff() const { return _buffData; }
  eng::ui::Button* SelectButton() const { return selectBtn; }
  bool HasSubscriber() const { return _eventSubscriber != nullptr; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnSelect();
  void OnSelectBuff(void* sender, fw::GameEventArgs& e);
  void ScaleButton(float to);

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* selectBtn = nullptr;
  eng::ui::Image* buffIcon = nullptr;
  eng::ui::Text* buffTitleText = nullptr;
  eng::ui::Text* buffDescText = nullptr;
  EventSubscriber* _eventSubscriber = nullptr;
  Data::BuffData* _buffData = nullptr;
  std::shared_ptr<bool> choiceTaken_;
  bool settled_ = false;  // chosen or shrunk: later select events leave it alone
};

class UIBattleSelectBuffForm : public GuiFormEx {
 public:
  static constexpr float kFinishDelaySeconds = 0.6f;
  std::string_view TypeName() const override { return "UIBattleSelectBuffForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;

  eng::GameObject* Buffs() const { return buffs; }
  // The cards of this opening, in offer order (cards of an earlier opening still waiting for
  // their deferred destruction left out).
  std::vector<UIBattleSelectBuffCell*> Cards() const;

 private:
  void OnSelectOneBuff(void* sender, fw::GameEventArgs& e);

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::GameObject* buffs = nullptr;
  eng::ui::Button* gainedBuffBtn = nullptr;
  eng::ui::Text* gainedBuffBtnText = nullptr;
  Data::DataBuff* dataBuff = nullptr;
  std::shared_ptr<bool> choiceTaken_;
  bool finishing_ = false;
};

}  // namespace Ombrel
