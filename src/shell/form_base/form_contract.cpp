/*
 * Lists the named objects that the UI templates must contain, with the kind each must have, and
 * checks a built object tree against that list. FormContract supplies the rows, ContractTemplates
 * reduces them to the distinct template paths, and CheckContract takes the root made from one
 * template and returns a message for each row it breaks. The contract is a parameter of the last
 * two, so they work on another list as well. The only state kept between calls is the list itself.
 */
#include "shell/form_base/form_contract.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

namespace {

// Adjacent string literals join at compile time, so name must be a literal and not a variable.
// With "UIMainForm" the result is "Assets/GameMain/UI/UIForms/UIMainForm.json".
#define OMBREL_FORM(name) "Assets/GameMain/UI/UIForms/" name ".json"

constexpr const char* kMain = OMBREL_FORM("UIMainForm");
constexpr const char* kPrepare = OMBREL_FORM("UIBattlePrepareForm");
constexpr const char* kBattling = OMBREL_FORM("UIBattlingForm");
constexpr const char* kSetting = OMBREL_FORM("UISettingForm");
constexpr const char* kMonsterInfo = OMBREL_FORM("UIMonsterInfoForm");
constexpr const char* kSelectBuff = OMBREL_FORM("UIBattleSelectBuffForm");
constexpr const char* kGainedBuff = OMBREL_FORM("UIBattleGainedBuffForm");
constexpr const char* kSettlement = OMBREL_FORM("UISettlementForm");
constexpr const char* kPause = OMBREL_FORM("UIBattlePauseForm");
constexpr const char* kCaptain = OMBREL_FORM("UICaptainForm");
constexpr const char* kArmy = OMBREL_FORM("UIArmyForm");
constexpr const char* kCaptainDetail = OMBREL_FORM("UICaptainDetailInfoForm");
constexpr const char* kArmyDetail = OMBREL_FORM("UIArmyDetailInfoForm");
constexpr const char* kGuide = OMBREL_FORM("UIGuideForm");
// Cells are templates of their own in a subfolder, so their rows are checked against the cell's
// tree and not against that of a form.
constexpr const char* kMonsterCell = OMBREL_FORM("Cells/UIMonsterInfoCell");
constexpr const char* kMonsterStatCell = OMBREL_FORM("Cells/UIMonsterStatCell");
// Forms without an id, opened by asset path only.
constexpr const char* kItemsFly = OMBREL_FORM("UIItemsFlyForm");
constexpr const char* kGuideDrag = OMBREL_FORM("UIGuideDragForm");
constexpr const char* kGuideHint = OMBREL_FORM("UIGuideHintForm");
constexpr const char* kTips = OMBREL_FORM("UITipsForm");
constexpr const char* kEffect = OMBREL_FORM("UIEffectForm");

#undef OMBREL_FORM

// Tells whether the object carries a live component whose TypeName equals kind. The comparison is
// by exact text, so case matters, and a class derived from the wanted one counts only if it
// reports the same name.
bool HasKind(const eng::GameObject& o, std::string_view kind) {
  // This kind asks for mere presence, so an object without components passes too.
  if (kind == "GameObject") return true;
  return std::any_of(o.components().begin(), o.components().end(),
                     [&](const auto& c) { return !c->IsDestroyed() && c->TypeName() == kind; });
}

// Names the object's live components for an error message. An object with RectTransform, Image and
// Button gives "Image, Button"; one with only a RectTransform gives "plain object".
std::string KindsOf(const eng::GameObject& o) {
  std::string kinds;
  for (const auto& c : o.components()) {
    if (c->IsDestroyed() || c->TypeName() == "RectTransform") continue;
    if (!kinds.empty()) kinds += ", ";
    kinds += c->TypeName();
  }
  return kinds.empty() ? "plain object" : kinds;
}

// The first object after `first` (depth first) with the name and the kind, or nothing.
const eng::GameObject* LaterWithKind(const eng::GameObject& root, const eng::GameObject* first,
                                     std::string_view name, std::string_view kind) {
  bool passed = false;
  const eng::GameObject* found = nullptr;
  // A std::function, because the lambda has to call itself by name. It visits an object before its
  // children, so descendants of first count as later, while objects visited before first are
  // passed over whatever they carry.
  std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& o) {
    // Once something is found, the calls still to come return here without looking further.
    if (found) return;
    // first is recognised by address, since other objects may share its name. If the walk never
    // meets it, passed stays false and the result is null.
    if (&o == first)
      passed = true;
    else if (passed && o.name() == name && HasKind(o, kind))
      found = &o;
    for (const auto& child : o.children()) walk(*child);
  };
  walk(root);
  return found;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// returned reference.
const std::vector<ContractEntry>& FormContract() {
  // Each row is a template path, an object name and a kind as HasKind reads it. One name may
  // appear under several templates, as title_text does, because rows are matched per template. A
  // kind of GameObject asks only that the object exists: guide_finger_skeleton in the battle form
  // passes without a SkeletonGraphic, while finger_skeleton in the guide form needs one. Any other
  // kind must be spelled just as the component's TypeName, or the row fails.
  static const std::vector<ContractEntry> contract = {
      // Main form (101): top bar, gold and the three tabs.
      {kMain, "top", "GameObject"},
      {kMain, "gold_number_text", "Text"},
      {kMain, "bottom_toggles", "GameObject"},
      {kMain, "army_toggle", "Toggle"},
      {kMain, "battle_toggle", "Toggle"},
      {kMain, "captain_toggle", "Toggle"},
      // Battle preparation (103).
      {kPrepare, "settings_btn", "Button"},
      {kPrepare, "chapter_text", "Text"},
      {kPrepare, "chapter_name_text", "Text"},
      {kPrepare, "left_btn", "Button"},
      {kPrepare, "level_icon", "Image"},
      {kPrepare, "monster_info_btn", "Button"},
      {kPrepare, "right_btn", "Button"},
      {kPrepare, "battle_btn", "Button"},
      // Battle display (104).
      {kBattling, "pause_btn", "Button"},
      {kBattling, "exp_slider", "Slider"},
      {kBattling, "level_num_text", "Text"},
      {kBattling, "coin_num_text", "Text"},
      {kBattling, "progress_slider", "Slider"},
      {kBattling, "boss_come", "GameObject"},
      {kBattling, "focus_fire_img", "Image"},
      {kBattling, "guide_tip", "Image"},
      {kBattling, "guide_tip_text", "Text"},
      {kBattling, "guide_finger_skeleton", "GameObject"},
      // Settings (105).
      {kSetting, "ambinence_switich_btn", "Button"},
      {kSetting, "ambinence_btn_bg", "Image"},
      {kSetting, "ambinence_btn_img", "RectTransform"},
      {kSetting, "sound_effect_switich_btn", "Button"},
      {kSetting, "sound_effect_btn_bg", "Image"},
      {kSetting, "sound_effect_btn_img", "RectTransform"},
      {kSetting, "title_text", "Text"},
      {kSetting, "music_text", "Text"},
      {kSetting, "sound_effect_text", "Text"},
      {kSetting, "rate_us_btn_text", "Text"},
      {kSetting, "privacy_btn_text", "Text"},
      {kSetting, "rate_us_btn", "Button"},
      {kSetting, "privacy_btn", "Button"},
      {kSetting, "close_btn", "Button"},
      // Captain skill tree (106); the skill popup finds its own widgets below "skill_popup".
      {kCaptain, "captain_detail_info_btn", "Button"},
      {kCaptain, "skill_tree", "ScrollRect"},
      {kCaptain, "unlock_bg", "Image"},
      {kCaptain, "vertical_line", "Image"},
      {kCaptain, "lines", "GameObject"},
      {kCaptain, "skills_nodes", "GameObject"},
      {kCaptain, "captain_name_text", "Text"},
      {kCaptain, "power_text", "Text"},
      {kCaptain, "power_num_text", "Text"},
      {kCaptain, "skill_popup", "GameObject"},
      // Army (107).
      {kArmy, "unlock_cards", "GameObject"},
      {kArmy, "lock_title_text", "Text"},
      {kArmy, "lock_cards", "GameObject"},
      // Monster information (108).
      {kMonsterInfo, "close_btn", "Button"},
      {kMonsterInfo, "title_text", "Text"},
      {kMonsterInfo, "enemy_desc_text", "Text"},
      {kMonsterInfo, "monsters", "GameObject"},
      {kMonsterCell, "bg", "Image"},
      {kMonsterCell, "monster_detail_btn", "Button"},
      {kMonsterCell, "monster_icon", "Image"},
      {kMonsterCell, "monster_name_text", "Text"},
      {kMonsterCell, "popup", "GameObject"},
      {kMonsterCell, "popup_monster_name_text", "Text"},
      {kMonsterCell, "popup_monster_tier_text", "Text"},
      {kMonsterCell, "popup_monster_introduction_text", "Text"},
      {kMonsterCell, "monster_stats", "GameObject"},
      {kMonsterStatCell, "stat_text", "Text"},
      // Captain details (109).
      {kCaptainDetail, "close_btn", "Button"},
      {kCaptainDetail, "title_text", "Text"},
      {kCaptainDetail, "attribute_info", "GameObject"},
      {kCaptainDetail, "attribute_title_text", "Text"},
      {kCaptainDetail, "entry_effect", "GameObject"},
      {kCaptainDetail, "entry_title_text", "Text"},
      // Weapon details (110).
      {kArmyDetail, "gold_num_text", "Text"},
      {kArmyDetail, "equip_skeleton", "SkeletonGraphic"},
      {kArmyDetail, "equip_name_text", "Text"},
      {kArmyDetail, "close_btn", "Button"},
      {kArmyDetail, "equip_icon", "Image"},
      {kArmyDetail, "level_text", "Text"},
      {kArmyDetail, "introduction_text", "Text"},
      {kArmyDetail, "introduction_detail_text", "Text"},
      {kArmyDetail, "atk_stat_num_text", "Text"},
      {kArmyDetail, "hp_stat_num_text", "Text"},
      {kArmyDetail, "cd_stat_num_text", "Text"},
      {kArmyDetail, "skill_title_text", "Text"},
      {kArmyDetail, "skills", "ScrollRect"},
      {kArmyDetail, "upgrade_btn", "Button"},
      {kArmyDetail, "upgrade_text", "Text"},
      {kArmyDetail, "upgrade_cost", "GameObject"},
      {kArmyDetail, "cost_num_text", "Text"},
      {kArmyDetail, "max_text", "Text"},
      {kArmyDetail, "left_btn", "Button"},
      {kArmyDetail, "right_btn", "Button"},
      // Buff choice (111) and gained buffs (112).
      {kSelectBuff, "title_text", "Text"},
      {kSelectBuff, "buffs", "GameObject"},
      {kSelectBuff, "gained_buff_btn", "Button"},
      {kSelectBuff, "gained_buff_btn_text", "Text"},
      {kGainedBuff, "close_btn", "Button"},
      {kGainedBuff, "buffs", "GameObject"},
      {kGainedBuff, "buff_popup", "GameObject"},
      {kGainedBuff, "title_text", "Text"},
      {kGainedBuff, "buff_desc_text", "Text"},
      // Settlement (113).
      {kSettlement, "win_skeleton", "SkeletonGraphic"},
      {kSettlement, "lose_skeleton", "SkeletonGraphic"},
      {kSettlement, "chapter_text", "Text"},
      {kSettlement, "gold_num_text", "Text"},
      {kSettlement, "home_btn", "Button"},
      // Pause (114).
      {kPause, "gold_earned_text", "Text"},
      {kPause, "gold_num_text", "Text"},
      {kPause, "back_btn", "Button"},
      {kPause, "quit_btn", "Button"},
      {kPause, "gained_buff_btn", "Button"},
      {kPause, "gained_buff_btn_text", "Text"},
      // Tutorial guide (115).
      {kGuide, "finger_skeleton", "SkeletonGraphic"},
      {kGuide, "mask", "GuideHollowOut"},
      // Reward fly: the icon template, where icons go, the end points and the fit.
      {kItemsFly, "ItemRoot", "GameObject"},
      {kItemsFly, "Item", "GameObject"},
      {kItemsFly, "coinEndPoint", "GameObject"},
      {kItemsFly, "gemEndPoint", "GameObject"},
      {kItemsFly, "shopPoint", "GameObject"},
      {kItemsFly, "battleCoinEndPoint", "GameObject"},
      {kItemsFly, "bottleEndPoint", "GameObject"},
      {kItemsFly, "adTicketEndPoint", "GameObject"},
      {kItemsFly, "adapt", "GameObject"},
      // Dormant guide forms: the mask and its spare hole, the text in its frame, the finger.
      {kGuideDrag, "Mask", "GuideHollowOut"},
      {kGuideDrag, "hole", "RectTransform"},
      {kGuideDrag, "Des", "Text"},
      {kGuideDrag, "desGg", "GameObject"},
      {kGuideDrag, "finger", "SkeletonGraphic"},
      {kGuideHint, "Mask", "GuideHollowOut"},
      {kGuideHint, "hole", "RectTransform"},
      {kGuideHint, "Des", "Text"},
      {kGuideHint, "desGg", "GameObject"},
      {kGuideHint, "Hint", "Image"},
      {kGuideHint, "MaskButton", "Button"},
      // Tip banner and upgrade effect.
      {kTips, "fullTipsBg", "GameObject"},
      {kTips, "startPoint", "GameObject"},
      {kTips, "endPoint", "GameObject"},
      {kTips, "tipText", "Text"},
      {kEffect, "equip_upgrade_effect", "SkeletonGraphic"},
  };
  return contract;
}

// Gives each template path once, in the order of its first row: the six main form rows give one
// path, and the battle preparation path follows it. The search through out keeps that order, which
// sorting would lose.
std::vector<std::string> ContractTemplates(const std::vector<ContractEntry>& contract) {
  std::vector<std::string> out;
  for (const ContractEntry& e : contract)
    if (std::find(out.begin(), out.end(), e.templatePath) == out.end())
      out.emplace_back(e.templatePath);
  return out;
}

// Checks all rows for templatePath and collects the failures instead of stopping at the first,
// with at most one message for a row. An empty result means that no row failed, which is also the
// case when no row names the path. The caller must pass the root built from that same template, as
// the two are not compared here.
std::vector<std::string> CheckContract(eng::GameObject& root, std::string_view templatePath,
                                       const std::vector<ContractEntry>& contract) {
  std::vector<std::string> errors;
  // Starts each message with the template and the object, as in
  // "Assets/GameMain/UI/UIForms/UIMainForm.json: 'top' is missing".
  auto report = [&](const ContractEntry& e, const std::string& reason) {
    errors.push_back(std::string(templatePath) + ": '" + std::string(e.name) + "' " + reason);
  };
  for (const ContractEntry& e : contract) {
    // Paths are compared as text, so the caller must spell the path exactly as the rows do;
    // ContractTemplates returns it in that form.
    if (e.templatePath != templatePath) continue;
    // Only the object that FirstNamed returns is judged. Another of the same name with the right
    // kind does not satisfy the row; it can only change the message below.
    eng::GameObject* first = UIBehavior::FirstNamed(root, e.name);
    if (!first) {
      report(e, "is missing");
      continue;
    }
    if (HasKind(*first, e.kind)) continue;
    // Suppose close_btn must be a Button and FirstNamed returns one with only an Image. If a later
    // close_btn has a Button, the message gives both paths, which points to the order or the names
    // in the template; if none has, it names the kinds found and the kind wanted. Rows of kind
    // GameObject never get this far.
    if (const eng::GameObject* later = LaterWithKind(root, first, e.name, e.kind))
      report(e, "is hidden behind an earlier object of the same name (" + first->Path() +
                    " comes before " + later->Path() + ")");
    else
      report(e, "is a " + KindsOf(*first) + " but must be a " + std::string(e.kind));
  }
  return errors;
}

}  // namespace Ombrel
