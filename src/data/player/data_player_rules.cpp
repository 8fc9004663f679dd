// The progress rules of the player store: currencies, equipment, the captain skill tree,
// tutorial steps, tab tips and the buff draw.
#include <limits>

#include "base/events/game_events.h"
#include "base/util/random_utility.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "engine/random/random_streams.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"

namespace Ombrel::Data {
namespace {

void Fire(void* sender, fw::GameEventArgs* e) {
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(sender, e);
}

// Adds without the undefined behaviour of signed overflow. Overflow needs two operands of the same
// sign, so the sign of b alone tells which limit was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

}  // namespace

// --- currencies ---

void DataPlayer::AddRewardItem(EnumRewardItem rewardItem, int value, bool isEventFire) {
  // A zero change raises no event and causes no save.
  if (value == 0) return;
  int64_t* balance = userData.rewardItemDataDic.Find(rewardItem);
  if (!balance)
    throw fw::FrameworkException("The player has no balance of currency {0}.",
                                 static_cast<int>(rewardItem));
  // Copied out because the balance is overwritten in place and the event needs both values.
  const int64_t before = *balance;
  *balance = SaturatingAdd(before, value);
  if (isEventFire) Fire(this, PlayerItemChangeEventArgs::Create(rewardItem, before, *balance));
  // Coins credited (a won battle's gold) are written at once, so a crash does not lose them.
  if (value > 0) SaveData();
}

void DataPlayer::GetRewardItemNum(EnumRewardItem rewardItem, int64_t& value) const {
  value = GetRewardItemNum(rewardItem);
}

// Reading a currency without an entry gives 0, while AddRewardItem throws for it.
int64_t DataPlayer::GetRewardItemNum(EnumRewardItem rewardItem) const {
  const int64_t* balance = userData.rewardItemDataDic.Find(rewardItem);
  return balance ? *balance : 0;
}

// --- equipment ---

bool DataPlayer::CheckEquipCanUpgrade(int equipId, EnumOpReason& reason) const {
  // Reset first, so the caller never sees a reason left from an earlier check.
  reason = EnumOpReason::None;
  const int level = userData.currentEquipInfoDic.At(equipId).level;
  const DataEquipLevel* levels = GetData<DataEquipLevel>();
  // This top is shared by all families. With a top of 50 and a family whose rows end at 30, level
  // 30 passes here and is stopped by the missing row 31 below.
  if (level >= levels->maxLevel) {
    reason = EnumOpReason::LevelMax;
    return false;
  }
  const EquipLevelData* next = levels->GetEquipLevelData(equipId, level + 1);
  if (!next) {
    // A family whose rows stop below the table's top level: it is at its own top.
    fw::Log::Error("Equipment {0} has no level {1} in the equipment-level table.", equipId,
                   level + 1);
    reason = EnumOpReason::LevelMax;
    return false;
  }
  // Coins equal to the cost are enough: 100 coins pay for a cost of 100.
  if (GetRewardItemNum(EnumRewardItem::Coin) < next->UnlockCost()) {
    reason = EnumOpReason::ResourceNotEnough;
    return false;
  }
  return true;
}

void DataPlayer::UnlockEquip() {
  const DataEquip* equips = GetData<DataEquip>();
  for (auto& [id, info] : userData.currentEquipInfoDic) {
    const EquipData* equip = equips->GetEquipData(id);
    // The flag is only ever raised here, so a family once unlocked stays so even if its condition
    // now lies beyond the player's stage.
    if (equip && equip->UnlockCondition() <= userData.currentHighestStage) info.isUnlock = true;
  }
  SaveData();
}

bool DataPlayer::UpgradeEquip(int equipId) {
  EnumOpReason reason = EnumOpReason::None;
  if (!CheckEquipCanUpgrade(equipId, reason)) return false;
  CurrentEquipInfo& info = userData.currentEquipInfoDic.At(equipId);
  // Fetched before the level is raised; afterwards level + 1 would name the row after the one
  // being paid for.
  const EquipLevelData* next =
      GetData<DataEquipLevel>()->GetEquipLevelData(equipId, info.level + 1);
  if (!next) return false;
  // A negative amount does not save by itself. The level is raised before SaveData, so the file
  // gets the spent coins and the new level together.
  AddRewardItem(EnumRewardItem::Coin, -next->UnlockCost(), true);
  info.Upgrade();
  SaveData();
  return true;
}

// --- captain skill tree ---

bool DataPlayer::CheckCaptainSkillTreeNodeUnlocked(int id) const {
  // An id without an entry counts as locked, so it also blocks the nodes that require it.
  const bool* unlocked = userData.captainSkillDic.Find(id);
  return unlocked && *unlocked;
}

bool DataPlayer::CheckCaptainSkillTreeNodeCanUpgrade(const CaptainSkillTreeData& node) const {
  const bool* unlocked = userData.captainSkillDic.Find(node.Id());
  if (!unlocked || *unlocked) return false;
  // A 0 among the prerequisites is skipped: {101, 0} asks only for node 101, and a list of zeros
  // asks for nothing.
  for (int pre : node.PreSkills())
    if (pre != 0 && !CheckCaptainSkillTreeNodeUnlocked(pre)) return false;
  return GetRewardItemNum(EnumRewardItem::Coin) >= node.UnlockCost();
}

void DataPlayer::UnlockCaptainSkillTreeNode(int id) {
  bool* unlocked = userData.captainSkillDic.Find(id);
  if (!unlocked) return;
  *unlocked = true;
  // Written at once with the coins spent on it just before.
  SaveData();
}

bool DataPlayer::BuyCaptainSkillTreeNode(const CaptainSkillTreeData& node) {
  if (!CheckCaptainSkillTreeNodeCanUpgrade(node)) return false;
  // Coins go first, because UnlockCaptainSkillTreeNode does the saving and must write both
  // changes. The check above has made sure that the node has an entry, so the payment is not lost
  // on an unknown id.
  AddRewardItem(EnumRewardItem::Coin, -node.UnlockCost(), true);
  UnlockCaptainSkillTreeNode(node.Id());
  return true;
}

CaptainSkillTreeData* DataPlayer::GetHighestCaptainSkillTreeNode() const {
  const DataCaptainSkillTree* tree = GetData<DataCaptainSkillTree>();
  // The fallback, returned unless an unlocked node in row 1 or deeper replaces it.
  CaptainSkillTreeData* best = tree->GetCaptainSkillTreeData(102);
  int bestRow = 1;
  for (const auto& [id, unlocked] : userData.captainSkillDic) {
    if (!unlocked) continue;
    CaptainSkillTreeData* node = tree->GetCaptainSkillTreeData(id);
    // The >= lets a later entry win a tie: unlocked nodes in rows 1, 3 and 3 give the second one
    // of row 3. The order is that of the record, not of the table.
    if (node && node->RowIdx() >= bestRow) {
      best = node;
      bestRow = node->RowIdx();
    }
  }
  return best;
}

int DataPlayer::CalculateCaptainPower() const {
  int unlocked = 0;
  for (const auto& [id, isUnlocked] : userData.captainSkillDic)
    if (isUnlocked) ++unlocked;
  // Five unlocked nodes give 10 + 2 x 5 = 20.
  return 10 + 2 * unlocked;
}

// --- tutorial ---

bool DataPlayer::CheckGuideShouldBeShow(GuideStep guideStep) {
  if (const bool* finished = userData.GuideInfo.Find(guideStep)) return !*finished;
  // The entry is stored as unfinished, so the next save, whoever asks for it, records the step.
  userData.GuideInfo.Set(guideStep, false);
  return true;
}

void DataPlayer::FinishGuide(GuideStep guideStep) {
  // Set before the event goes out, so a listener that calls CheckGuideShouldBeShow already gets
  // false.
  userData.GuideInfo.Set(guideStep, true);
  Fire(this, HideGuidePrintFingerEventArgs::Create());
  SaveData();
}

// --- tips ---

TipType DataPlayer::CheckTips(FunctionTipEnum redPoint) const {
  switch (redPoint) {
    case FunctionTipEnum::CaptainForm:
      return IsShowCaptainTip() ? TipType::RedPoint : TipType::None;
    case FunctionTipEnum::ArmyForm:
      // The tab shows a single kind of mark, so an upgrade arrow also becomes a red point here.
      return IsShowEquipTip() != TipType::None ? TipType::RedPoint : TipType::None;
    default:
      return TipType::None;
  }
}

bool DataPlayer::IsShowCaptainTip() const {
  const DataCaptainSkillTree* tree = GetData<DataCaptainSkillTree>();
  for (const auto& [id, unlocked] : userData.captainSkillDic) {
    const CaptainSkillTreeData* node = tree->GetCaptainSkillTreeData(id);
    // Nodes already unlocked need no test of their own, since the check refuses them.
    if (node && CheckCaptainSkillTreeNodeCanUpgrade(*node)) return true;
  }
  return false;
}

TipType DataPlayer::IsShowEquipTip() const {
  for (const auto& [id, info] : userData.currentEquipInfoDic) {
    if (!info.isUnlock) continue;
    // Newness comes before upgrades only within one family. Across families the record's order
    // decides: an upgradable first family gives UpgradeArrow even if the second one is new.
    if (info.isNew) return TipType::RedPoint;
    EnumOpReason reason;
    if (CheckEquipCanUpgrade(id, reason)) return TipType::UpgradeArrow;
  }
  return TipType::None;
}

// --- buff draw ---

std::vector<BuffData*> DataPlayer::RandomSelectNBuffData(std::vector<BuffData*>& buffDataList,
                                                         int num) {
  // Draws from the shared named stream; the other overload lets the caller choose the stream.
  return RandomSelectNBuffData(buffDataList, num,
                               eng::RandomStreams::Get(RandomUtility::kStreamName));
}

std::vector<BuffData*> DataPlayer::RandomSelectNBuffData(std::vector<BuffData*>& buffDataList,
                                                         int num, eng::RandomStream& stream) {
  // Runs parallel to buffDataList: the drawn index is used in both, so each removal must be made
  // in both.
  std::vector<int32_t> weights;
  weights.reserve(buffDataList.size());
  for (const BuffData* buff : buffDataList) weights.push_back(buff->BuffWeight());
  std::vector<BuffData*> result;
  // A num of 0 or less draws nothing. With weights 5, 3 and 2, drawing the second leaves 5 and 2,
  // so the next draw is out of 7.
  for (int turn = 0; turn < num && !buffDataList.empty(); ++turn) {
    const int i = RandomUtility::GetIndexOnWeightList(weights, stream);
    if (i < 0) break;  // only zero (or negative) weights left: nothing can be drawn
    result.push_back(buffDataList[i]);
    buffDataList.erase(buffDataList.begin() + i);
    weights.erase(weights.begin() + i);
  }
  return result;
}

BuffData* DataPlayer::RandomSelectOneBuffData(const std::vector<int>& buffList) const {
  const DataBuff* buffs = GetData<DataBuff>();
  std::vector<BuffData*> records;
  std::vector<int32_t> weights;
  for (int id : buffList) {
    BuffData* buff = buffs->GetBuffData(id);
    // An unknown id keeps its place as a null record of weight 0; leaving it out of just one
    // vector would shift the index and return the wrong buff.
    records.push_back(buff);
    weights.push_back(buff ? buff->BuffWeight() : 0);
  }
  const int i = RandomUtility::GetIndexOnWeightList(weights);
  return i < 0 ? nullptr : records[i];
}

}  // namespace Ombrel::Data
