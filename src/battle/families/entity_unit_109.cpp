/*
 * Plays the launch sound and launches the attack's context as given; a missing context or level
 * drops the attack.
 */
#include "battle/families/entity_unit_109.h"

namespace Ombrel {

void EntityUnit109::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  if (!context || !levelControl) return;
  Kit::PlaySound(EnumSound::Sound_Fire_Grenade);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

}  // namespace Ombrel
