/*
 * Ties the gameplay store classes to their text names, after registering the row classes whose
 * tables they load. It creates no store and loads no table itself.
 */
#include "data/stores/combat/combat_stores.h"

#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/data_guide.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/data_reward_item.h"
#include "data/stores/combat/data_unit.h"
#include "data/tables/row_classes.h"
#include "framework/core/class_registry.h"

namespace Ombrel::Data {

// RegisterCatalogueStores registers the row classes as well, so either function can be called
// without the other; calling both runs that step twice.
void RegisterCombatStores() {
  // The stores request their tables by row class name.
  RegisterDataRowClasses();
  // A new gameplay store needs its own line here, with its header included above, before it can be
  // created by name.
  fw::ClassRegistry::Register<DataBuff>("Ombrel.Data.DataBuff");
  fw::ClassRegistry::Register<DataEquip>("Ombrel.Data.DataEquip");
  fw::ClassRegistry::Register<DataEquipLevel>("Ombrel.Data.DataEquipLevel");
  fw::ClassRegistry::Register<DataHeroLevel>("Ombrel.Data.DataHeroLevel");
  fw::ClassRegistry::Register<DataLevel>("Ombrel.Data.DataLevel");
  fw::ClassRegistry::Register<DataMonster>("Ombrel.Data.DataMonster");
  fw::ClassRegistry::Register<DataUnit>("Ombrel.Data.DataUnit");
  fw::ClassRegistry::Register<DataCaptainSkill>("Ombrel.Data.DataCaptainSkill");
  fw::ClassRegistry::Register<DataCaptainSkillTree>("Ombrel.Data.DataCaptainSkillTree");
  fw::ClassRegistry::Register<DataGuide>("Ombrel.Data.DataGuide");
  fw::ClassRegistry::Register<DataRewardItem>("Ombrel.Data.DataRewardItem");
}

}  // namespace Ombrel::Data
