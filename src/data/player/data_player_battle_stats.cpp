// Weapon battle stats built from the player's progress.
#include "data/player/data_player.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "framework/core/framework_exception.h"

namespace Ombrel::Data {

// Several nodes may grant the same skill, so values are summed by skill id, not by node.
OrderedMap<int, float> DataPlayer::GetCaptainAttribute() const {
  const DataCaptainSkillTree* tree = GetData<DataCaptainSkillTree>();
  const DataCaptainSkill* skills = GetData<DataCaptainSkill>();
  OrderedMap<int, float> result;
  for (const auto& [id, unlocked] : userData.captainSkillDic) {
    if (!unlocked) continue;
    // InitPlayerData has set aside the nodes that the table lacks, so a miss here means that
    // progress and table no longer agree.
    const CaptainSkillTreeData* node = tree->GetCaptainSkillTreeData(id);
    if (!node)
      throw fw::FrameworkException("Skill-tree node {0} is not in the skill-tree table.", id);
    const CaptainSkillData* skill = skills->GetCaptainSkillData(node->Type());
    if (!skill)
      throw fw::FrameworkException(
          "Skill-tree node {0} grants captain skill {1}, which is not in the table.", id,
          node->Type());
    // The first node of a skill adds an entry of 0, then its value: nodes worth 5 and 10 give 15.
    result[skill->Id()] += skill->Value();
  }
  return result;
}

BattlingEquipInfo DataPlayer::GetBattlingEquipInfo(int equipId) const {
  if (equipId != kCaptainEquipId) {
    const int level = userData.currentEquipInfoDic.At(equipId).level;
    // The saved level was held to the family's highest row at start-up, and UpgradeEquip raises it
    // only when the next row exists.
    const EquipLevelData* row = GetData<DataEquipLevel>()->GetEquipLevelData(equipId, level);
    if (!row)
      throw fw::FrameworkException("Equipment {0} has no level {1} in the equipment-level table.",
                                   equipId, level);
    return BattlingEquipInfo(*row);
  }
  const EquipData* captain = GetData<DataEquip>()->GetEquipData(kCaptainEquipId);
  if (!captain)
    throw fw::FrameworkException("Equipment {0} is not in the equipment table.", kCaptainEquipId);
  BattlingEquipInfo info(*captain);
  const DataCaptainSkill* skills = GetData<DataCaptainSkill>();
  for (const auto& [skillId, sum] : GetCaptainAttribute()) {
    const CaptainSkillData* skill = skills->GetCaptainSkillData(skillId);
    // Skills of another type carry no number for these stats and are passed over.
    if (!skill || skill->Type() != EnumSkillType::Value) continue;
    // Values are percentages and are added to the base, not multiplied: sums of 15 and 10 for
    // attack rate give 1 + 0.15 + 0.10 = 1.25, and 50 for critical damage gives 2.5.
    const float x = sum / 100;
    switch (skill->EffectType()) {
      case EnumEffectType::AttackRate:
        info.AttackRate += x;
        break;
      case EnumEffectType::AttackSpeedRate:
        info.AttackSpeedRate += x;
        break;
      case EnumEffectType::CriticalChance:
        info.CriticalChance += x;
        break;
      case EnumEffectType::CriticalDamage:
        info.CriticalDamage += x;
        break;
      default:
        break;
    }
  }
  return info;
}

}  // namespace Ombrel::Data
