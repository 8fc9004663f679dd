/*
 * Wraps each CaptainSkill row in a record between load and unload.
 */
#include "data/stores/combat/data_captain_skill.h"

namespace Ombrel::Data {

void DataCaptainSkill::OnPreload() { LoadDataTable("CaptainSkill"); }

void DataCaptainSkill::OnLoad() {
  drCaptainSkill = GetLoadedTable<DRCaptainSkill>();
  // Starts from an empty map, so a repeated load does not add the same ids twice.
  dicCaptainSkillData.Clear();
  for (DRCaptainSkill* row : drCaptainSkill.GetAllDataRows())
    dicCaptainSkillData.Add(row->Id(), std::make_unique<CaptainSkillData>(row));
}

void DataCaptainSkill::OnUnload() {
  Tables().DestroyDataTable<DRCaptainSkill>();
  drCaptainSkill = {};
  dicCaptainSkillData.Clear();
}

}  // namespace Ombrel::Data
