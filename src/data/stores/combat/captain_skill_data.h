#pragma once
// A captain skill and a node of the captain's skill tree.
#include <string>
#include <vector>

#include "data/stores/combat/effect_types.h"
#include "data/tables/dr_captain_skill.h"
#include "data/tables/dr_captain_skill_tree.h"

namespace Ombrel::Data {

class CaptainSkillData {
 public:
  explicit CaptainSkillData(const DRCaptainSkill* row) : dRCaptainSkill(row) {}
  int Id() const { return dRCaptainSkill->Id(); }
  const std::string& Name() const { return dRCaptainSkill->Name(); }
  const std::string& Icon() const { return dRCaptainSkill->Icon(); }
  const std::string& LockIcon() const { return dRCaptainSkill->LockIcon(); }
  const std::string& Desc() const { return dRCaptainSkill->Desc(); }
  EnumSkillType Type() const { return static_cast<EnumSkillType>(dRCaptainSkill->Type()); }
  // Bonus in percent.
  float Value() const { return dRCaptainSkill->Value(); }
  // The row's EffectType text read as an EnumEffectType name (exact match) on every call;
  // any other text throws DataTableError.
  EnumEffectType EffectType() const;

  const DRCaptainSkill* dRCaptainSkill;
};

class CaptainSkillTreeData {
 public:
  explicit CaptainSkillTreeData(const DRCaptainSkillTree* row) : dRCaptainSkillTree(row) {}
  int Id() const { return dRCaptainSkillTree->Id(); }
  // The captain skill the node grants.
  int Type() const { return dRCaptainSkillTree->Type(); }
  // Deeper rows are higher.
  int RowIdx() const { return dRCaptainSkillTree->RowIdx(); }
  int ColumnIdx() const { return dRCaptainSkillTree->ColumnIdx(); }
  // Nodes to unlock first; 0 entries mean none.
  const std::vector<int>& PreSkills() const { return dRCaptainSkillTree->PreSkills(); }
  int UnlockCost() const { return dRCaptainSkillTree->UnlockCost(); }

  const DRCaptainSkillTree* dRCaptainSkillTree;
};

}  // namespace Ombrel::Data
