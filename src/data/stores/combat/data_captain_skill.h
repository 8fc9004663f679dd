/*
 * Owns the captain skill records and the handle of the table whose rows they point to.
 */
#pragma once
// Captain skills by id.
#include "data/stores/combat/captain_skill_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataCaptainSkill : public DataBase {
 public:
  // Logs nothing for an absent id, unlike DataBuff::GetBuffData, so the caller has to check for
  // null.
  CaptainSkillData* GetCaptainSkillData(int id) const { return dicCaptainSkillData.Find(id); }
  const RecordMap<CaptainSkillData>& GetAllData() const { return dicCaptainSkillData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRCaptainSkill> drCaptainSkill;
  RecordMap<CaptainSkillData> dicCaptainSkillData;
};

}  // namespace Ombrel::Data
