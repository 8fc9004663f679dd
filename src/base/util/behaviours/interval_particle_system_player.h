#pragma once
// Replays a particle effect every `interval` seconds of real time, so it keeps its pace while the
// game is paused; after a long gap it catches up with a single play.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Ombrel {

class IntervalParticleSystemPlayer : public eng::Component {
 public:
  std::string_view TypeName() const override { return "IntervalParticleSystemPlayer"; }

  eng::Ref<eng::ParticleSystem> particleSystemToPlay;
  float interval = 0;  // seconds
  // Next moment to play, in the world's real (unscaled) seconds.
  double m_NextPlayTime = 0;

 protected:
  void Start() override;
  void Update(float) override;
};

}  // namespace Ombrel
