#pragma once
namespace Ombrel {

// Registers the weapon families' own unit and shot classes under the names the equipment maps
// give them (EntityDataUnit::Equip2EntityUnit, EntityDataBallisticObject::Equip2EntityBallistic),
// for the families of EquipAttributeClassDic. Names without a family class keep the plain unit
// and the plain projectile models. Run after the units and projectiles are registered.
void RegisterWeaponFamilies();

}  // namespace Ombrel
