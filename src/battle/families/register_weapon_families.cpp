/*
 * Binds the unit and shot classes of weapon families to the names the class registry knows them
 * by. A static table pairs an equip id with registration functions that each have their class
 * built in, and one pass over the table looks up the names and calls those functions. A gap in the
 * maps is logged and costs only the entry it touches, so the pass goes on. A new family needs a
 * row here as well as entries in the attribute, unit and shot maps.
 */
#include "battle/families/register_weapon_families.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/families/entity_bullet_100.h"
#include "battle/families/entity_bullet_100_1.h"
#include "battle/families/entity_bullet_101.h"
#include "battle/families/entity_bullet_101_1.h"
#include "battle/families/entity_bullet_102.h"
#include "battle/families/entity_bullet_103.h"
#include "battle/families/entity_bullet_103_1.h"
#include "battle/families/entity_bullet_103_2.h"
#include "battle/families/entity_bullet_104.h"
#include "battle/families/entity_bullet_105.h"
#include "battle/families/entity_bullet_106.h"
#include "battle/families/entity_bullet_106_1.h"
#include "battle/families/entity_bullet_107.h"
#include "battle/families/entity_bullet_108.h"
#include "battle/families/entity_bullet_108_1.h"
#include "battle/families/entity_bullet_109.h"
#include "battle/families/entity_bullet_109_1.h"
#include "battle/families/entity_bullet_110.h"
#include "battle/families/entity_unit_100.h"
#include "battle/families/entity_unit_101.h"
#include "battle/families/entity_unit_102.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_105.h"
#include "battle/families/entity_unit_106.h"
#include "battle/families/entity_unit_107.h"
#include "battle/families/entity_unit_108.h"
#include "battle/families/entity_unit_109.h"
#include "battle/families/entity_unit_110.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

using Registration = std::function<void(const std::string& name)>;
// Turns a class known at compile time into a value the table can hold. The lambda captures
// nothing: T is fixed in its body, and the name arrives later, when the maps are read.
template <class T>
Registration As() {
  return [](const std::string& name) { fw::ClassRegistry::Register<T>(name); };
}

// One row per weapon family that has classes of its own: its unit and its shots.
struct FamilyClasses {
  // Key into both the attribute sets and the unit names, so the same number has to stand in each;
  // shots are looked up by their entity instead.
  int equipId;
  Registration unit;
  std::vector<std::pair<EnumEntity, Registration>> shots;
};

// Built on the first call and kept for the rest of the program, so the reference stays valid.
// Entities may share a class: Bullet_102, Bullet_102_1 and Bullet_102_2 all carry EntityBullet102,
// and each is registered separately under the name its own entity maps to.
const std::vector<FamilyClasses>& Families() {
  static const std::vector<FamilyClasses> families = {
      {100,
       As<EntityUnit100>(),
       {{EnumEntity::Bullet_100, As<EntityBullet100>()},
        {EnumEntity::Bullet_100_1, As<EntityBullet100_1>()}}},
      {101,
       As<EntityUnit101>(),
       {{EnumEntity::Bullet_101, As<EntityBullet101>()},
        {EnumEntity::Bullet_101_1, As<EntityBullet101_1>()}}},
      {102,
       As<EntityUnit102>(),
       {{EnumEntity::Bullet_102, As<EntityBullet102>()},
        {EnumEntity::Bullet_102_1, As<EntityBullet102>()},
        {EnumEntity::Bullet_102_2, As<EntityBullet102>()}}},
      {103,
       As<EntityUnit103>(),
       {{EnumEntity::Bullet_103, As<EntityBullet103>()},
        {EnumEntity::Bullet_103_1, As<EntityBullet103_1>()},
        {EnumEntity::Bullet_103_2, As<EntityBullet103_2>()}}},
      {104, As<EntityUnit104>(), {{EnumEntity::Bullet_104, As<EntityBullet104>()}}},
      {105, As<EntityUnit105>(), {{EnumEntity::Bullet_105, As<EntityBullet105>()}}},
      {106,
       As<EntityUnit106>(),
       {{EnumEntity::Bullet_106, As<EntityBullet106>()},
        {EnumEntity::Bullet_106_1, As<EntityBullet106_1>()}}},
      // The side rays (Bullet_107_1) are the plain lasting shot.
      {107,
       As<EntityUnit107>(),
       {{EnumEntity::Bullet_107, As<EntityBullet107>()},
        {EnumEntity::Bullet_107_2, As<EntityBullet107>()}}},
      {108,
       As<EntityUnit108>(),
       {{EnumEntity::Bullet_108, As<EntityBullet108>()},
        {EnumEntity::Bullet_108_1, As<EntityBullet108_1>()}}},
      {109,
       As<EntityUnit109>(),
       {{EnumEntity::Bullet_109, As<EntityBullet109>()},
        {EnumEntity::Bullet_109_1, As<EntityBullet109_1>()}}},
      {110, As<EntityUnit110>(), {{EnumEntity::Bullet_110, As<EntityBullet110>()}}},
  };
  return families;
}

}  // namespace

void RegisterWeaponFamilies() {
  const auto& attributeSets = EquipAttributeClassDic();
  const auto& units = EntityDataUnit::Equip2EntityUnit();
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  for (const FamilyClasses& family : Families()) {
    // A missing attribute set is reported but does not stop the row: the unit and shots below are
    // still registered.
    if (!attributeSets.contains(family.equipId))
      fw::Log::Error("Weapon family '{0}' has classes but no attribute set.", family.equipId);
    if (auto it = units.find(family.equipId); it != units.end())
      family.unit(it->second);
    else
      fw::Log::Error("Weapon family '{0}' has a unit class but no unit name.", family.equipId);
    // Runs even when the unit had no name, as the two maps are independent. Row 102 makes three
    // lookups here and at most three registrations; an entity without a name is logged by its
    // number and the next one is still tried.
    for (const auto& [entity, registration] : family.shots) {
      if (auto it = shots.find(entity); it != shots.end())
        registration(it->second);
      else
        fw::Log::Error("Weapon family '{0}': the shot entity '{1}' has no logic name.",
                       family.equipId, static_cast<int>(entity));
    }
  }
}

}  // namespace Ombrel
