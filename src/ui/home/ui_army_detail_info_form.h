#pragma once
// A weapon family's detail (form 110): gold, preview, name, icon, level, description, attack, hit
// points and cooldown of its level, the abilities later levels unlock (masked until reached), the
// upgrade that spends gold on the next level, and paging through the unlocked families with
// wrap-around.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
class SkeletonGraphic;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataBuff;
class DataEquip;
class DataEquipLevel;
class DataPlayer;
}  // namespace Data

class UIArmyDetailSkillCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UIArmyDetailSkillCell.json";
  std::string_view TypeName() const override { return "UIArmyDetailSkillCell"; }
  void ConfigureCell(int level, const std::string& stat, bool isUnlock);
  eng::ui::Text* LevelNumText() const { return levelNumText; }
  eng::ui::Text* SkillDetailText() const { return skillDetailText; }
  eng::ui::Image* Mask() const { return mask; }

 protected:
  void Awake() override;

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* levelNumText = nullptr;
  eng::ui::Text* skillDetailText = nullptr;
  eng::ui::Image* mask = nullptr;
};

class UIArmyDetailInfoForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIArmyDetailInfoForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;

  int CurrentEquipId() const { return _CurrentEquipId; }
  const std::vector<int>& EquipIdList() const { return _EquipIdList; }
  // The rows' parent: the content of the ability list.
  eng::GameObject* SkillRows() const;
  // The ability texts of a family in row order: the stored text, with the buff's name filled in
  // where the ability names a buff.
  std::vector<std::string> AbilityTexts(int equipId) const;
  // The whole view for the current family, the upgrade button and its texts included.
  void RefreshUI();

 private:
  void FillView();
  void ShowUpgradeState();
  void OnUpgrade();
  void OnPage(int step);

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Text* goldNumText = nullptr;
  eng::SkeletonGraphic* equipSkeleton = nullptr;
  eng::ui::Text* equipNameText = nullptr;
  eng::ui::Button* closeBtn = nullptr;
  eng::ui::Image* equipIcon = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* introductionText = nullptr;
  eng::ui::Text* introductionDetailText = nullptr;
  eng::ui::Text* atkStatNumText = nullptr;
  eng::ui::Text* hpStatNumText = nullptr;
  eng::ui::Text* cdStatNumText = nullptr;
  eng::ui::Text* skillTitleText = nullptr;
  eng::ui::ScrollRect* skills = nullptr;
  eng::ui::Button* upgradeBtn = nullptr;
  eng::ui::Text* upgradeText = nullptr;
  eng::GameObject* upgradeCost = nullptr;
  eng::ui::Text* costNumText = nullptr;
  eng::ui::Text* maxText = nullptr;
  eng::ui::Button* leftBtn = nullptr;
  eng::ui::Button* rightBtn = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataEquip* dataEquip = nullptr;
  Data::DataEquipLevel* dataEquipLevel = nullptr;
  Data::DataBuff* dataBuff = nullptr;
  int _CurrentEquipId = 0;
  std::vector<int> _EquipIdList;
};

}  // namespace Ombrel
