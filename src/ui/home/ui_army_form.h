#pragma once
// The army tab (form 107): a card per weapon family in display order, the unlocked ones (animated
// preview, name, level, a red point while new, an arrow when it can be upgraded) under
// "unlock_cards", the locked ones (lock picture, unlock chapter) under "lock_cards". A card opens
// the family's detail (form 110).
#include <string>

#include "engine/core/component.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
class SkeletonGraphic;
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

class UIBehavior;
namespace Data {
class DataEquip;
class DataPlayer;
}  // namespace Data

class UIArmyCardCell : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Assets/GameMain/UI/UIForms/Cells/UIArmyCardCell.json";
  std::string_view TypeName() const override { return "UIArmyCardCell"; }

  void ConfigureCell(bool unlock, int equipId);
  // The red point, the upgrade arrow and the level again.
  void RefreshCell();
  int EquipId() const { return _EquipId; }
  eng::ui::Image* RedPoint() const { return redPoint; }
  eng::ui::Image* UpgradeTip() const { return upgradeTip; }
  eng::ui::Button* DetailButton() const { return detailInfoBtn; }
  eng::SkeletonGraphic* CardSkeleton() const { return cardSkeleton; }
  eng::ui::Text* UnlockText() const { return unlockText; }
  eng::ui::Image* LockImage() const { return lockImg; }

 protected:
  void Awake() override;

 private:
  void OnDetail();

  UIBehavior* _uiBehavior = nullptr;
  eng::GameObject* unlockBg = nullptr;
  eng::ui::Button* detailInfoBtn = nullptr;
  eng::ui::Text* cardName = nullptr;
  eng::SkeletonGraphic* cardSkeleton = nullptr;
  eng::ui::Image* upgradeTip = nullptr;
  eng::ui::Image* redPoint = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* levelNumText = nullptr;
  eng::ui::Image* lockImg = nullptr;
  eng::ui::Text* unlockText = nullptr;
  Data::DataEquip* dataEquip = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  int _EquipId = 0;
};

class UIArmyForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIArmyForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  eng::GameObject* UnlockCards() const { return unlockCards; }
  eng::GameObject* LockCards() const { return lockCards; }

 private:
  void OnRefreshArmy(void* sender, fw::GameEventArgs& e);
  void OnMainFormToggles(void* sender, fw::GameEventArgs& e);

  UIBehavior* _uiBehavior = nullptr;
  eng::GameObject* unlockCards = nullptr;
  eng::ui::Text* lockTitleText = nullptr;
  eng::GameObject* lockCards = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataEquip* dataEquip = nullptr;
};

}  // namespace Ombrel
