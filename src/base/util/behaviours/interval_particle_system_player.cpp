/*
 * Checks a deadline in unscaled time on every update and plays the effect once it is reached.
 */
#include "base/util/behaviours/interval_particle_system_player.h"

#include "engine/core/world.h"

namespace Ombrel {

void IntervalParticleSystemPlayer::Start() {
  m_NextPlayTime = world().time().unscaledTime + interval;
}

void IntervalParticleSystemPlayer::Update(float) {
  eng::ParticleSystem* particles = particleSystemToPlay.Get();
  if (particles == nullptr) return;
  double now = world().time().unscaledTime;
  if (m_NextPlayTime > now) return;
  particles->Play();
  // Counted from now, not from the missed deadline: with interval 2 and a deadline of 10, an
  // update at 17 plays once and sets 19.
  m_NextPlayTime = now + interval;
}

}  // namespace Ombrel
