/*
 * Tests one buff against the battle's state and answers with the first rule it breaks. The
 * captain's buffs and the weapons' buffs take separate lock checks, which share the lookup of the
 * replacing buff; both paths then go through the same carriage, count, prerequisite and conflict
 * checks. The context is only read, and a table that is null is treated like a table without the
 * entry.
 */
#include "battle/level/buff_admission.h"

#include "data/stores/combat/buff_data.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

int GainedCount(const BuffAdmissionContext& c, int buffId) {
  if (!c.gainedBuffDic) return 0;
  auto it = c.gainedBuffDic->find(buffId);
  return it == c.gainedBuffDic->end() ? 0 : it->second.second;
}

// Id 0 means that nothing replaces the buff and is not logged; an id that finds no buff is logged
// and then treated the same way.
const Data::BuffData* Replacement(const Data::BuffData& buff, const BuffAdmissionContext& c) {
  if (buff.ReplaceBuffId() == 0) return nullptr;
  const Data::BuffData* replacing = c.getBuff ? c.getBuff(buff.ReplaceBuffId()) : nullptr;
  if (!replacing)
    fw::Log::Error("Buff {0} names the replacing buff {1}, which is not in table Buff.", buff.Id(),
                   buff.ReplaceBuffId());
  return replacing;
}

// A node the dictionary lacks does not lock the buff: only a node that is present and false does.
// Likewise the replacing buff takes over only when its node is present and true.
bool CaptainAdmits(const Data::BuffData& buff, const BuffAdmissionContext& c) {
  const bool* node = c.captainSkillDic ? c.captainSkillDic->Find(buff.UnlockLevel()) : nullptr;
  if (node && !*node) return false;
  if (const Data::BuffData* replacing = Replacement(buff, c)) {
    const bool* replacingNode =
        c.captainSkillDic ? c.captainSkillDic->Find(replacing->UnlockLevel()) : nullptr;
    if (replacingNode && *replacingNode) return false;
  }
  return true;
}

const Data::CurrentEquipInfo* EquipInfo(const BuffAdmissionContext& c, int equipId, int buffId) {
  const Data::CurrentEquipInfo* info =
      c.currentEquipInfoDic ? c.currentEquipInfoDic->Find(equipId) : nullptr;
  if (!info)
    fw::Log::Error("Buff {0} belongs to weapon {1}, which the player record lacks.", buffId,
                   equipId);
  return info;
}

// With UnlockLevel 3 here and 6 on a replacing buff of the same weapon, the buff is admitted at
// weapon levels 3 to 5 and withdrawn from 6 on.
bool WeaponAdmits(const Data::BuffData& buff, const BuffAdmissionContext& c) {
  const Data::CurrentEquipInfo* info = EquipInfo(c, buff.BuffEquipment(), buff.Id());
  if (!info || !info->isUnlock || info->level < buff.UnlockLevel()) return false;
  if (const Data::BuffData* replacing = Replacement(buff, c)) {
    const Data::CurrentEquipInfo* replacingInfo =
        EquipInfo(c, replacing->BuffEquipment(), replacing->Id());
    if (!replacingInfo || replacingInfo->level >= replacing->UnlockLevel()) return false;
  }
  return true;
}

}  // namespace

BuffAdmissionRule FirstFailedAdmissionRule(const Data::BuffData& buff,
                                           const BuffAdmissionContext& c) {
  using Rule = BuffAdmissionRule;
  if (buff.Type() == 2) return Rule::NeverOffered;
  if (buff.BuffEquipment() == BuffAdmissionContext::kCaptainEquipId) {
    if (!CaptainAdmits(buff, c)) return Rule::CaptainLocked;
  } else if (!WeaponAdmits(buff, c)) {
    return Rule::WeaponLocked;
  }
  // Each limit stops only buffs that would add to it: with 5 kinds present, a buff adding a
  // carriage but no new kind still passes while fewer than 8 carriages are added.
  if ((c.buffCarriageTypeNum >= BuffAdmissionContext::kCarriageTypeLimit &&
       buff.AddCarriageType() > 0) ||
      (c.buffCarriageNum >= BuffAdmissionContext::kCarriageLimit && buff.AddCarriageNum() > 0))
    return Rule::CarriagesFull;
  const int taken = GainedCount(c, buff.Id());
  // The test for taken > 0 lets a buff with NumLimit 0 through once: at 0 taken it passes, at 1 it
  // stops.
  if (taken > 0 && taken >= buff.NumLimit()) return Rule::NumLimitReached;
  for (auto [id, n] : buff.PreBuff())
    if (GainedCount(c, id) == 0 || GainedCount(c, id) < n) return Rule::PreBuffMissing;
  for (int id : buff.ConflictBuff())
    if (GainedCount(c, id) > 0) return Rule::Conflicting;
  return Rule::Admitted;
}

}  // namespace Ombrel
