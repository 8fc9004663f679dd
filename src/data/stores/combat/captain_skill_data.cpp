/*
 * Turns the effect name in a skill's row into its enum value, or throws with the text and the
 * skill id.
 */
#include "data/stores/combat/captain_skill_data.h"

#include "data/tables/table_error.h"

namespace Ombrel::Data {

EnumEffectType CaptainSkillData::EffectType() const {
  auto type = EffectTypeFromName(dRCaptainSkill->EffectType());
  if (!type) {
    throw DataTableError("Requested value '" + dRCaptainSkill->EffectType() +
                         "' was not found in EnumEffectType (captain skill " +
                         std::to_string(Id()) + ").");
  }
  return *type;
}

}  // namespace Ombrel::Data
