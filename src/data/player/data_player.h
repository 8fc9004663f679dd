#pragma once
// The store of the player's progress: the saved record (UserData), the current battle's scratch
// record and a few values that live for the run; the rules that read and change the progress;
// and the weapons' battle stats built from it.
//
// Save file: "player.es3" in the user data folder, the record under "userData" (save_file.h,
// user_data_json.h). Start-up: OnLoad reads it (a damaged file is moved aside and the game starts
// from the first-run record); InitPlayerData, once every store has loaded, checks it against the
// tables, completes it and saves. Saved at once: InitPlayerData, UnlockEquip, FinishGuide, coins
// credited (AddRewardItem with a positive value) and a captain node unlocked
// (UnlockCaptainSkillTreeNode), and every SaveData call of the forms and the level procedure.
// Spending (AddRewardItem with a negative value) is written by the upgrade or unlock save that
// follows it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/events/game_enums.h"
#include "data/player/battling_equip_info.h"
#include "data/player/ordered_map.h"
#include "data/player/save_file.h"
#include "data/player/user_data.h"
#include "data/player/user_data_json.h"
#include "data/stores/data_base.h"

namespace eng {
class RandomStream;
}

namespace Ombrel {

// Why an operation on the progress was refused.
enum class EnumOpReason { None = 0, ResourceNotEnough = 1, LevelMax = 2 };

namespace Data {

class BuffData;
class CaptainSkillTreeData;

class DataPlayer : public DataBase {
 public:
  static constexpr const char* kSaveFileName = "player.es3";
  static constexpr const char* kSaveKey = "userData";
  static constexpr int kCaptainEquipId = 100;

  DataPlayer() = default;

  UserData userData;
  TempLevelData tempLevelData;  // replaced at every battle start
  LevelType LastLevelType = LevelType::MainLine;
  int stageDisplayNum = -1;  // the stage the stage-select form shows

  // --- save file ---
  // Reads the record from the save file; a missing file or key keeps the current (first-run)
  // record; a damaged one is logged, moved aside and also keeps it.
  void LoadData();
  // Writes userData under "userData"; false (logged) when nothing was written: the write failed,
  // the user data folder is not set, a damaged save could not be moved aside yet, or the record
  // has not been loaded (so a first-run record never replaces a save that was not read).
  bool SaveData();
  // Checks the record against the tables, then
  // InitEquipData, InitCaptainSkillTree and SaveData. Once, after every store has loaded. Ids the
  // tables do not hold, a stage beyond the stage table and a level beyond its family's level rows
  // are played without (the stage and level at the tables' top) but kept in the save (logged).
  void InitPlayerData();
  // Adds every equipment family of the table (except 100) that the record lacks, in table order.
  void InitEquipData();
  // Adds every skill-tree node, locked, when the record has none.
  void InitCaptainSkillTree();
  // The save file this store reads and writes (set by LoadData from the user data folder).
  const SaveFile& GetSaveFile() const { return saveFile_; }
  // What the stored record holds that this run does not use, written back at every save.
  const KeptEntries& Kept() const { return kept_; }

  // --- currencies ---
  // Adds value (negative spends) in 64 bits, saturating; 0 does nothing. Fires
  // PlayerItemChangeEventArgs (currency, before, after) when isEventFire. A credit is saved at
  // once. The currency must have a balance (Coin and Diamond always do); another throws.
  void AddRewardItem(EnumRewardItem rewardItem, int value, bool isEventFire);
  // The balance, or 0 when the record has none of that currency.
  void GetRewardItemNum(EnumRewardItem rewardItem, int64_t& value) const;
  int64_t GetRewardItemNum(EnumRewardItem rewardItem) const;

  // --- equipment ---
  // False with LevelMax at or above the table's one top level (or, logged, when the family has no
  // next level row), else false with ResourceNotEnough when the coins are below the next level's
  // cost, else true. The id must have an entry (throws otherwise).
  bool CheckEquipCanUpgrade(int equipId, EnumOpReason& reason) const;
  // Unlocks every family whose unlock stage has been reached, then saves.
  void UnlockEquip();
  // The upgrade of the equipment detail form: when CheckEquipCanUpgrade allows it, spends the
  // next level's cost (announced), raises the level and saves; false, nothing changed, otherwise.
  bool UpgradeEquip(int equipId);

  // --- captain skill tree ---
  bool CheckCaptainSkillTreeNodeUnlocked(int id) const;
  // Locked, every non-zero PreSkills node unlocked, and the coins cover UnlockCost.
  bool CheckCaptainSkillTreeNodeCanUpgrade(const CaptainSkillTreeData& node) const;
  // Marks a node of the record unlocked and saves (the caller has spent its cost just before);
  // an id without an entry changes nothing.
  void UnlockCaptainSkillTreeNode(int id);
  // The unlock of the captain skill popup: when CheckCaptainSkillTreeNodeCanUpgrade allows it,
  // spends the node's cost (announced) and unlocks it; false, nothing changed, otherwise.
  bool BuyCaptainSkillTreeNode(const CaptainSkillTreeData& node);
  // The deepest unlocked node (later ones win ties), node 102 when none is unlocked; nullptr
  // when the table has no node 102 and nothing is unlocked.
  CaptainSkillTreeData* GetHighestCaptainSkillTreeNode() const;
  // 10 + 2 x the unlocked nodes.
  int CalculateCaptainPower() const;

  // --- tutorial ---
  // True when the step is unfinished; an absent step is added unfinished (not saved) and is true.
  bool CheckGuideShouldBeShow(GuideStep guideStep);
  // Marks the step finished, fires HideGuidePrintFingerEventArgs, saves.
  void FinishGuide(GuideStep guideStep);

  // --- tips of the main form's tabs ---
  TipType CheckTips(FunctionTipEnum redPoint) const;
  bool IsShowCaptainTip() const;
  // The first unlocked family that is new gives RedPoint, or that can be upgraded UpgradeArrow.
  TipType IsShowEquipTip() const;
  bool IsShowBattlePrepareTip() const { return false; }

  // --- buff draw ---
  // Draws up to num buffs weighted by BuffWeight, without repeats; each drawn buff is removed
  // from buffDataList. Stops early when the list runs out or only zero weights remain.
  static std::vector<BuffData*> RandomSelectNBuffData(std::vector<BuffData*>& buffDataList,
                                                      int num);
  static std::vector<BuffData*> RandomSelectNBuffData(std::vector<BuffData*>& buffDataList, int num,
                                                      eng::RandomStream& stream);
  // One of the buffs of these ids, weighted; ids without a record count as weight 0; nullptr
  // when nothing can be drawn.
  BuffData* RandomSelectOneBuffData(const std::vector<int>& buffList) const;

  // --- battle stats ---
  // Equipment 100: its table record plus the captain's Value skills (attack rate, attack speed
  // rate, critical chance, critical damage; value / 100). Any other: the level record at the
  // saved level. A new record on every call; a missing entry or record throws.
  BattlingEquipInfo GetBattlingEquipInfo(int equipId) const;
  // Captain skill id -> summed Value over the unlocked nodes, in the order first met.
  OrderedMap<int, float> GetCaptainAttribute() const;

 protected:
  void OnInit() override;
  void OnLoad() override { LoadData(); }

 private:
  void CheckAgainstTables();

  SaveFile saveFile_;
  KeptEntries kept_;
  bool loaded_ = false;
};

}  // namespace Data
}  // namespace Ombrel
