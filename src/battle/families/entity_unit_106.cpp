/*
 * Adds the launch sound and leaves the shot to the base unit; without a context or level it does
 * neither.
 */
#include "battle/families/entity_unit_106.h"

#include "battle/kit/weapon_kit.h"

namespace Ombrel {

void EntityUnit106::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  if (!context || !levelControl) return;
  Kit::PlaySound(EnumSound::Sound_Fire_Grenade);
  EntityUnitLogicBase::CreateBallistic(context, startPos, targetPos);
}

}  // namespace Ombrel
