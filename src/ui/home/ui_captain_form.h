#pragma once
// The captain tab (form 106): the captain's skill tree, laid out in the template as node cells
// "skill_tree_node_{id}" under "skills_nodes" and line cells "x_A-B" under "lines" (drawn lit when
// node A is unlocked), the captain's power, a popup that describes a tapped node and unlocks it
// for gold, and a button to the captain's detail (form 109).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace eng
namespace fw {
class GameEventArgs;
}

namespace Ombrel {

class UIBehavior;
namespace Data {
class CaptainSkillData;
class CaptainSkillTreeData;
class DataCaptainSkill;
class DataCaptainSkillTree;
class DataPlayer;
}  // namespace Data

// The tree node id in a template object's name: the A of a line "x_A-B", the id of a node
// "skill_tree_node_{id}"; nothing when the name does not have that shape.
std::optional<int> LineDependId(std::string_view name);
std::optional<int> NodeTreeId(std::string_view name);

class UICaptainSkillLineCell : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UICaptainSkillLineCell"; }
  void ConfigureCell(int dependTreeId);
  void RefreshCell();
  int DependTreeId() const { return _DependTreeId; }
  eng::ui::Image* Line() const { return line; }

 protected:
  void Awake() override;

 private:
  friend class UICaptainForm;
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Image* line = nullptr;
  eng::ui::Image* lockLine = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  int _DependTreeId = 0;
};

class UICaptainSkillNodeCell : public eng::Component {
 public:
  using PopupFunction = std::function<void(const Data::CaptainSkillTreeData&, eng::Vec2)>;
  std::string_view TypeName() const override { return "UICaptainSkillNodeCell"; }
  void ConfigureCell(int captainSkillTreeId, PopupFunction popupFunction);
  void RefreshCell();
  eng::ui::Image* Icon() const { return icon; }
  eng::ui::Image* UpgradeTip() const { return upgradeTip; }
  eng::ui::Button* PopupButton() const { return upgradePopupBtn; }

 protected:
  void Awake() override;

 private:
  void OnTap();

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Image* icon = nullptr;
  eng::ui::Image* upgradeTip = nullptr;
  eng::ui::Button* upgradePopupBtn = nullptr;
  Data::DataCaptainSkill* dataCaptainSkill = nullptr;
  Data::DataCaptainSkillTree* dataCaptainSkillTree = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  const Data::CaptainSkillTreeData* _currentTreeNodeData = nullptr;
  const Data::CaptainSkillData* _currentSkillData = nullptr;
  PopupFunction _popupFunction;
};

class UICaptainSkillPopup : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UICaptainSkillPopup"; }
  void Configure(int captainSkillTreeId, std::function<void()> refreshUI);
  eng::ui::Button* UpgradeButton() const { return upgradeBtn; }
  eng::ui::Text* CostNumText() const { return costNumText; }
  eng::ui::Text* TitleText() const { return titleText; }

 protected:
  void Awake() override;

 private:
  void OnUpgrade();

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* skillEffectText = nullptr;
  eng::ui::Button* upgradeBtn = nullptr;
  eng::ui::Text* upgradeText = nullptr;
  eng::ui::Text* costNumText = nullptr;
  Data::DataCaptainSkill* dataCaptainSkill = nullptr;
  Data::DataCaptainSkillTree* dataCaptainSkillTree = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  const Data::CaptainSkillTreeData* _currentTreeNodeData = nullptr;
  std::function<void()> _refreshOuterUI;
};

class UICaptainForm : public GuiFormEx {
 public:
  static constexpr float kRowSpacing = 150;
  static constexpr float kBandBase = 180;

  std::string_view TypeName() const override { return "UICaptainForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  // Lines, nodes, placement and power again; hides the popup.
  void RefreshUI();
  eng::ui::ScrollRect* SkillTree() const { return skillTree; }
  eng::ui::Image* UnlockBg() const { return unlockBg; }
  eng::ui::Image* VerticalLine() const { return verticalLine; }
  eng::GameObject* Lines() const { return lines; }
  eng::GameObject* SkillsNodes() const { return skillsNodes; }
  eng::GameObject* SkillPopup() const { return skillPopup; }
  eng::ui::Text* PowerNumText() const { return powerNumText; }
  eng::GameObject* NodeObject(int treeId) const;

 private:
  void SetUpTree();
  void PlaceTree();
  void WritePower();
  void ShowPopup(const Data::CaptainSkillTreeData& node, eng::Vec2 position);
  void OnMainFormToggles(void* sender, fw::GameEventArgs& e);

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* captainDetailInfoBtn = nullptr;
  eng::ui::ScrollRect* skillTree = nullptr;
  eng::ui::Image* unlockBg = nullptr;
  eng::ui::Image* verticalLine = nullptr;
  eng::GameObject* lines = nullptr;
  eng::GameObject* skillsNodes = nullptr;
  eng::ui::Text* captainNameText = nullptr;
  eng::ui::Text* powerText = nullptr;
  eng::ui::Text* powerNumText = nullptr;
  eng::GameObject* skillPopup = nullptr;
  Data::DataCaptainSkill* dataCaptainSkill = nullptr;
  Data::DataCaptainSkillTree* dataCaptainSkillTree = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Ombrel
