/*
 * Drives the captain's skill tree, whose lines and nodes already exist as scene objects and carry
 * their ids in their names. SetUpTree parses those names and configures the cells, which then read
 * their unlock state from the shared player data. A tap on a node passes its tree row and a
 * position through a callback to ShowPopup, which configures the popup with a second callback.
 * Buying in the popup changes the player data and then calls back into RefreshUI, which redraws
 * the cells, the tree's placement and the power. The data has to change before that callback,
 * since the cells keep no unlock state of their own.
 */
#include "ui/home/ui_captain_form.h"

#include <charconv>

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "base/util/int_string_utility.h"
#include "data/player/data_player.h"
#include "data/stores/combat/captain_skill_data.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/sound/sound_extension.h"
#include "ui/home/data_store.h"

namespace Ombrel {

namespace {
// Accepts text only if all of it is one decimal integer that fits an int. "12" gives 12, while
// "12a" stops early, an empty text has no digits and a too large number sets the error, so all
// three give nullopt. A leading minus is accepted, a plus sign or a space is not.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Used to build a node's object name from its id; NodeTreeId reads the id back out of such a name.
const char* kNodeFormat = "skill_tree_node_{0}";
}  // namespace

// Returns the A of a name like x_A-B. For "line_3-7" the underscore is at 4 and the dash at 6, so
// one character from position 5 is parsed and the result is 3. The first underscore counts, so the
// part before it must not contain another one. The B part is not read or checked.
std::optional<int> LineDependId(std::string_view name) {
  size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  size_t dash = name.find('-', underscore + 1);
  if (dash == std::string_view::npos) return std::nullopt;
  return ParseInt(name.substr(underscore + 1, dash - underscore - 1));
}

// Takes the number after the last underscore, because the prefix has underscores of its own:
// "skill_tree_node_12" gives 12. A name without an underscore, or one ending in it, gives nullopt.
std::optional<int> NodeTreeId(std::string_view name) {
  size_t underscore = name.rfind('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  return ParseInt(name.substr(underscore + 1));
}

// ---- Line ----

void UICaptainSkillLineCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    line = _uiBehavior->FindImage("line");
    lockLine = _uiBehavior->FindImage("lock_line");
  }
  dataPlayer = DataStore<Data::DataPlayer>();
}

void UICaptainSkillLineCell::ConfigureCell(int dependTreeId) {
  _DependTreeId = dependTreeId;
  RefreshCell();
}

void UICaptainSkillLineCell::RefreshCell() {
  // The line follows the node it starts from, not the one it leads to. Without player data it
  // counts as locked, and exactly one of the two images is switched on.
  bool lit = dataPlayer && dataPlayer->CheckCaptainSkillTreeNodeUnlocked(_DependTreeId);
  if (line) line->gameObject().SetActive(lit);
  if (lockLine) lockLine->gameObject().SetActive(!lit);
}

// ---- Node ----

void UICaptainSkillNodeCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    // The icon object serves as both picture and tap target; it is fetched once as an image and
    // once more below as a button.
    icon = _uiBehavior->FindImage("icon");
    upgradeTip = _uiBehavior->FindImage("upgrade_tip");
    upgradePopupBtn = _uiBehavior->FindButton("icon");
  }
  dataCaptainSkill = DataStore<Data::DataCaptainSkill>();
  dataCaptainSkillTree = DataStore<Data::DataCaptainSkillTree>();
  dataPlayer = DataStore<Data::DataPlayer>();
}

// Resolves the node in two steps: the id gives the tree row, and the row's Type() is the key into
// the skill table. If either lookup fails, the error is logged and no tap listener is added.
void UICaptainSkillNodeCell::ConfigureCell(int captainSkillTreeId, PopupFunction popupFunction) {
  _currentTreeNodeData = dataCaptainSkillTree
                             ? dataCaptainSkillTree->GetCaptainSkillTreeData(captainSkillTreeId)
                             : nullptr;
  _currentSkillData = _currentTreeNodeData && dataCaptainSkill
                          ? dataCaptainSkill->GetCaptainSkillData(_currentTreeNodeData->Type())
                          : nullptr;
  _popupFunction = std::move(popupFunction);
  if (!_currentTreeNodeData || !_currentSkillData) {
    fw::Log::Error("Captain tree node '{0}' has no tree row or no skill.", captainSkillTreeId);
    return;
  }
  if (upgradePopupBtn) {
    // Needed because the form configures the same scene objects on every opening; without it one
    // tap would call the popup function several times.
    upgradePopupBtn->onClick.RemoveAllListeners();
    upgradePopupBtn->onClick.AddListener([this] { OnTap(); });
  }
  RefreshCell();
}

// Rereads unlock state and upgradability for the rows found in ConfigureCell, so it does nothing
// until that has succeeded.
void UICaptainSkillNodeCell::RefreshCell() {
  if (!_currentTreeNodeData || !_currentSkillData || !dataPlayer) return;
  bool unlocked = dataPlayer->CheckCaptainSkillTreeNodeUnlocked(_currentTreeNodeData->Id());
  if (icon)
    icon->SetSprite(SpriteLoadManage::Sprite(
        "CaptainSkillsIcon", unlocked ? _currentSkillData->Icon() : _currentSkillData->LockIcon()));
  if (upgradeTip)
    upgradeTip->gameObject().SetActive(
        dataPlayer->CheckCaptainSkillTreeNodeCanUpgrade(*_currentTreeNodeData));
}

void UICaptainSkillNodeCell::OnTap() {
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Button);
  if (!_currentTreeNodeData || !_popupFunction) return;
  eng::Vec2 at = gameObject().transform().position();
  // Moves the point by half the node's sizeDelta height, so the popup is not placed on the node's
  // own position. A node at y 200 with a height of 120 passes on y 260.
  at.y += eng::ui::RectTransform::Of(gameObject()).sizeDelta().y / 2;
  _popupFunction(*_currentTreeNodeData, at);
}

// ---- Popup ----

void UICaptainSkillPopup::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    titleText = _uiBehavior->FindText("title_text");
    skillEffectText = _uiBehavior->FindText("skill_effect_text");
    upgradeBtn = _uiBehavior->FindButton("upgrade_btn");
    upgradeText = _uiBehavior->FindText("upgrade_text");
    costNumText = _uiBehavior->FindText("cost_num_text");
  }
  dataCaptainSkill = DataStore<Data::DataCaptainSkill>();
  dataCaptainSkillTree = DataStore<Data::DataCaptainSkillTree>();
  dataPlayer = DataStore<Data::DataPlayer>();
}

// Fills the popup for one node and keeps the callback to run after a purchase. The same popup
// object serves all nodes, so every call replaces the node, the texts and the button's listener.
void UICaptainSkillPopup::Configure(int captainSkillTreeId, std::function<void()> refreshUI) {
  _currentTreeNodeData = dataCaptainSkillTree
                             ? dataCaptainSkillTree->GetCaptainSkillTreeData(captainSkillTreeId)
                             : nullptr;
  const Data::CaptainSkillData* skill =
      _currentTreeNodeData && dataCaptainSkill
          ? dataCaptainSkill->GetCaptainSkillData(_currentTreeNodeData->Type())
          : nullptr;
  _refreshOuterUI = std::move(refreshUI);
  if (!_currentTreeNodeData || !skill || !dataPlayer) {
    fw::Log::Error("Captain tree node '{0}' has no tree row or no skill.", captainSkillTreeId);
    return;
  }
  if (titleText) titleText->SetText(skill->Name());
  if (skillEffectText) skillEffectText->SetText(skill->Desc());
  bool can = dataPlayer->CheckCaptainSkillTreeNodeCanUpgrade(*_currentTreeNodeData);
  if (upgradeBtn) {
    // Visibility and interactability answer different questions: an unlocked node hides the
    // button, while a locked one that cannot be bought yet shows it disabled.
    upgradeBtn->gameObject().SetActive(
        !dataPlayer->CheckCaptainSkillTreeNodeUnlocked(captainSkillTreeId));
    upgradeBtn->onClick.RemoveAllListeners();
    upgradeBtn->onClick.AddListener([this] { OnUpgrade(); });
    upgradeBtn->SetInteractable(can);
  }
  if (costNumText)
    costNumText->SetText(
        IntStringUtility::BigIntegerToString3(BigInteger(_currentTreeNodeData->UnlockCost())));
  // The guide finger points at the button only if pressing it would succeed, so the step is not
  // offered on a node that cannot be bought.
  if (can && upgradeBtn && GameEntry::Event &&
      dataPlayer->CheckGuideShouldBeShow(GuideStep::CaptainSkillLevelUp)) {
    eng::GameObject& target = upgradeBtn->gameObject();
    GameEntry::Event->Fire(
        this, ShowGuidePrintFingerEventArgs::Create(&target, target.transform().position(), false));
  }
}

void UICaptainSkillPopup::OnUpgrade() {
  // The check is repeated at the moment of the tap, because the player data may have changed since
  // Configure enabled the button.
  if (!_currentTreeNodeData || !dataPlayer ||
      !dataPlayer->CheckCaptainSkillTreeNodeCanUpgrade(*_currentTreeNodeData))
    return;
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Upgrade);
  // The purchase comes before the callback, so that the redraw already sees the node as unlocked.
  // RefreshUI does not configure the popup again, so the stored callback is not replaced while it
  // runs.
  dataPlayer->BuyCaptainSkillTreeNode(*_currentTreeNodeData);
  gameObject().SetActive(false);
  if (_refreshOuterUI) _refreshOuterUI();
  if (dataPlayer->CheckGuideShouldBeShow(GuideStep::CaptainSkillLevelUp))
    dataPlayer->FinishGuide(GuideStep::CaptainSkillLevelUp);
}

// ---- Form ----

void UICaptainForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    captainDetailInfoBtn = _uiBehavior->FindButton("captain_detail_info_btn");
    skillTree = _uiBehavior->Find<eng::ui::ScrollRect>("skill_tree");
    unlockBg = _uiBehavior->FindImage("unlock_bg");
    verticalLine = _uiBehavior->FindImage("vertical_line");
    lines = _uiBehavior->FindGameObject("lines");
    skillsNodes = _uiBehavior->FindGameObject("skills_nodes");
    captainNameText = _uiBehavior->FindText("captain_name_text");
    powerText = _uiBehavior->FindText("power_text");
    powerNumText = _uiBehavior->FindText("power_num_text");
    skillPopup = _uiBehavior->FindGameObject("skill_popup");
  }
  dataCaptainSkill = DataStore<Data::DataCaptainSkill>();
  dataCaptainSkillTree = DataStore<Data::DataCaptainSkillTree>();
  dataPlayer = DataStore<Data::DataPlayer>();
}

void UICaptainForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  AddButtonListener(captainDetailInfoBtn,
                    [] { UIExtension::OpenUIForm(EnumUIForm::UICaptainDetailInfoForm); });
  // Cells are configured on each opening, so changes made while the form was closed show up. The
  // popup is hidden afterwards, as it may still be active from the last time.
  SetUpTree();
  PlaceTree();
  WritePower();
  if (skillPopup) skillPopup->SetActive(false);
  Subscribe(MainFormTogglesEventArgs::EventId,
            fw::EventHandler(this, &UICaptainForm::OnMainFormToggles));
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, UIFormOpenedEventArgs::Create(EnumUIForm::UICaptainForm));
  if (!dataPlayer || !dataCaptainSkillTree || !GameEntry::Event ||
      !dataPlayer->CheckGuideShouldBeShow(GuideStep::CaptainSkillLevelUp))
    return;
  for (const auto& entry : dataPlayer->userData.captainSkillDic) {
    const Data::CaptainSkillTreeData* node =
        dataCaptainSkillTree->GetCaptainSkillTreeData(entry.first);
    if (!node || !dataPlayer->CheckCaptainSkillTreeNodeCanUpgrade(*node)) continue;
    eng::GameObject* target = NodeObject(entry.first);
    // Player data may hold an id for which the scene has no object. It is logged with the expected
    // name and passed over.
    if (!target) {
      fw::Log::Warning("Captain tree node '{0}' has no '{1}' object for the finger.", entry.first,
                       fw::Log::Format(kNodeFormat, entry.first));
      continue;
    }
    GameEntry::Event->Fire(
        this, ShowGuidePrintFingerEventArgs::Create(target, target->transform().position(), true));
  }
}

// Searches by the exact formatted name, which is stricter than NodeTreeId: an object called
// "skill_tree_node_07" is configured as node 7 but is not found here. Returns null when nothing
// matches.
eng::GameObject* UICaptainForm::NodeObject(int treeId) const {
  if (!skillsNodes) return nullptr;
  std::string name = fw::Log::Format(kNodeFormat, treeId);
  for (size_t i = 0; i < skillsNodes->childCount(); ++i)
    if (skillsNodes->GetChild(i)->name() == name) return skillsNodes->GetChild(i);
  return nullptr;
}

// The object names are the link between scene and tables, so renaming a child changes which node
// it stands for. A child without the right cell or a readable id is logged and skipped, and the
// rest are still set up.
void UICaptainForm::SetUpTree() {
  if (lines) {
    for (size_t i = 0; i < lines->childCount(); ++i) {
      eng::GameObject* child = lines->GetChild(i);
      auto* cell = child->GetComponent<UICaptainSkillLineCell>();
      std::optional<int> id = LineDependId(child->name());
      if (!cell || !id) {
        fw::Log::Error("Captain tree line '{0}' is not a line named x_A-B; skipped.",
                       child->name());
        continue;
      }
      cell->ConfigureCell(*id);
    }
  }
  if (skillsNodes) {
    for (size_t i = 0; i < skillsNodes->childCount(); ++i) {
      eng::GameObject* child = skillsNodes->GetChild(i);
      auto* cell = child->GetComponent<UICaptainSkillNodeCell>();
      std::optional<int> id = NodeTreeId(child->name());
      if (!cell || !id) {
        fw::Log::Error(
            "Captain tree node '{0}' is not a node named skill_tree_node_{{id}}; skipped.",
            child->name());
        continue;
      }
      // The callback holds a plain pointer to the form, so the form has to outlive any tap on the
      // node.
      cell->ConfigureCell(*id, [this](const Data::CaptainSkillTreeData& node, eng::Vec2 at) {
        ShowPopup(node, at);
      });
    }
  }
}

// Scrolls the tree and stretches the unlocked band to the row of the node from
// GetHighestCaptainSkillTreeNode, or to row 0 if there is none. The content's y falls by one
// kRowSpacing per row: row 0 gives kRowSpacing, row 1 gives 0 and row 3 gives -2 * kRowSpacing.
void UICaptainForm::PlaceTree() {
  const Data::CaptainSkillTreeData* deepest =
      dataPlayer ? dataPlayer->GetHighestCaptainSkillTreeNode() : nullptr;
  float r = deepest ? static_cast<float>(deepest->RowIdx()) : 0;
  if (skillTree && skillTree->content())
    skillTree->content()->SetAnchoredPosition({0, kRowSpacing - kRowSpacing * r});
  // The line's y and the band's height below use the same expression, kBandBase plus one spacing
  // per row. Change both together, or the line and the band drift apart.
  if (verticalLine)
    eng::ui::RectTransform::Of(verticalLine->gameObject())
        .SetAnchoredPosition({0, kRowSpacing * r + kBandBase});
  if (unlockBg) {
    auto& rt = eng::ui::RectTransform::Of(unlockBg->gameObject());
    // Only the height is computed; the width is read back and written unchanged.
    rt.SetSizeDelta({rt.sizeDelta().x, kRowSpacing * r + kBandBase});
  }
}

void UICaptainForm::WritePower() {
  if (powerNumText && dataPlayer)
    powerNumText->SetText(
        IntStringUtility::BigIntegerToString3(BigInteger(dataPlayer->CalculateCaptainPower())));
}

// Runs after a purchase. The cells keep their ids and listeners, so refreshing them is enough and
// names are not parsed again. The tree is placed anew because the bought node may lie in a deeper
// row.
void UICaptainForm::RefreshUI() {
  if (lines)
    for (size_t i = 0; i < lines->childCount(); ++i)
      if (auto* cell = lines->GetChild(i)->GetComponent<UICaptainSkillLineCell>())
        cell->RefreshCell();
  if (skillsNodes)
    for (size_t i = 0; i < skillsNodes->childCount(); ++i)
      if (auto* cell = skillsNodes->GetChild(i)->GetComponent<UICaptainSkillNodeCell>())
        cell->RefreshCell();
  PlaceTree();
  WritePower();
  if (skillPopup) skillPopup->SetActive(false);
}

void UICaptainForm::ShowPopup(const Data::CaptainSkillTreeData& node, eng::Vec2 position) {
  if (!skillPopup) return;
  // The popup is moved before Configure, because Configure may pass the button's current position
  // to the guide finger.
  skillPopup->transform().SetPosition(position);
  skillPopup->SetActive(true);
  if (auto* popup = skillPopup->GetComponent<UICaptainSkillPopup>())
    popup->Configure(node.Id(), [this] { RefreshUI(); });
}

void UICaptainForm::OnMainFormToggles(void*, fw::GameEventArgs& e) {
  if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Captain)
    Close(false);
}

}  // namespace Ombrel
