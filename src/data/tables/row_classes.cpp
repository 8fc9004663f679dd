/*
 * Keeps one list of row classes and uses it both to register them and to find one by table name.
 * Entry turns a row type into its name and two plain functions, AllRowClasses collects these, and
 * the other two functions walk that list. RegisterDataRowClasses has to run before
 * DataTableExtension::LoadDataTable, which looks classes up in the registry.
 */
#include "data/tables/row_classes.h"

#include <string>

#include "data/tables/data_table_extension.h"
#include "framework/core/class_registry.h"

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_attribute.h"
#include "data/tables/dr_battle_random.h"
#include "data/tables/dr_box_lv.h"
#include "data/tables/dr_buff.h"
#include "data/tables/dr_captain_skill.h"
#include "data/tables/dr_captain_skill_tree.h"
#include "data/tables/dr_character.h"
#include "data/tables/dr_character_cost.h"
#include "data/tables/dr_dungeon.h"
#include "data/tables/dr_entity.h"
#include "data/tables/dr_entity_group.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_equip_level.h"
#include "data/tables/dr_equip_slot.h"
#include "data/tables/dr_guide.h"
#include "data/tables/dr_hero_level.h"
#include "data/tables/dr_item.h"
#include "data/tables/dr_item_group.h"
#include "data/tables/dr_level.h"
#include "data/tables/dr_monster.h"
#include "data/tables/dr_pool_param.h"
#include "data/tables/dr_reward_item.h"
#include "data/tables/dr_scene.h"
#include "data/tables/dr_sound.h"
#include "data/tables/dr_sound_group.h"
#include "data/tables/dr_sound_play_param.h"
#include "data/tables/dr_stage.h"
#include "data/tables/dr_ui_form.h"
#include "data/tables/dr_ui_group.h"
#include "data/tables/dr_unit.h"
#include "data/tables/dr_unlock.h"
#include "data/tables/dr_waves.h"

namespace Ombrel {

namespace {

// Row needs a kTableName, a default constructor and TableRow as a base. The lambdas capture
// nothing, which lets them convert to the function pointers in RowClassInfo.
template <class Row>
RowClassInfo Entry() {
  return {
      Row::kTableName, [] { return std::unique_ptr<TableRow>(std::make_unique<Row>()); },
      [] {
        // The prefix is the same constant LoadDataTable puts before the table name; if the two
        // differed, its lookup would find no class.
        fw::ClassRegistry::Register<Row>(std::string(DataTableExtension::DataRowClassPrefixName) +
                                         std::string(Row::kTableName));
      }};
}

}  // namespace

const std::vector<RowClassInfo>& AllRowClasses() {
  // Built on the first call and unchanged afterwards, so pointers into it stay valid. A row class
  // left out here is neither registered by RegisterDataRowClasses nor found by FindRowClass.
  static const std::vector<RowClassInfo> classes = {
      Entry<DRAssetsPath>(),     Entry<DREntity>(),        Entry<DREntityGroup>(),
      Entry<DRItem>(),           Entry<DRItemGroup>(),     Entry<DRPoolParam>(),
      Entry<DRScene>(),          Entry<DRSound>(),         Entry<DRSoundGroup>(),
      Entry<DRSoundPlayParam>(), Entry<DRUIForm>(),        Entry<DRUIGroup>(),
      Entry<DRBuff>(),           Entry<DRCaptainSkill>(),  Entry<DRCaptainSkillTree>(),
      Entry<DREquip>(),          Entry<DREquipLevel>(),    Entry<DRGuide>(),
      Entry<DRHeroLevel>(),      Entry<DRMonster>(),       Entry<DRRewardItem>(),
      Entry<DRStage>(),          Entry<DRUnit>(),          Entry<DRWaves>(),
      Entry<DRAttribute>(),      Entry<DRBattleRandom>(),  Entry<DRBoxLv>(),
      Entry<DRCharacter>(),      Entry<DRCharacterCost>(), Entry<DRDungeon>(),
      Entry<DREquipSlot>(),      Entry<DRLevel>(),         Entry<DRUnlock>(),
  };
  return classes;
}

const RowClassInfo* FindRowClass(std::string_view tableName) {
  // "Buff_Extra" is cut at position 4 to "Buff". With no underscore, find returns npos and substr
  // keeps the whole name. A kTableName containing an underscore could therefore never match.
  tableName = tableName.substr(0, tableName.find('_'));
  for (const auto& info : AllRowClasses()) {
    if (info.tableName == tableName) return &info;
  }
  return nullptr;
}

void RegisterDataRowClasses() {
  for (const auto& info : AllRowClasses()) info.registerClass();
}

}  // namespace Ombrel
