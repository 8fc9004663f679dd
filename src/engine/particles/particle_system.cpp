/*
 * Simulates and draws the particles of one emitter. Update picks the scaled or real time step and
 * hands it to Simulate, which first ages and moves the live particles and then emits new ones, so
 * a new particle first moves in the next step. Emission is driven by the time within the cycle and
 * the number already due in it; Play resets both.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/random/random_streams.h"
#include "engine/render/render_context.h"

namespace eng {

namespace {
RandomStream& Stream() {
  static RandomStream& s = RandomStreams::Get("particles");
  return s;
}
// A fixed range takes nothing from the shared stream, so turning one into a real range shifts the
// random values drawn after it.
float Pick(const FloatRange& r) { return r.min == r.max ? r.min : Stream().Range(r.min, r.max); }
}  // namespace

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  emittedInCycle_ = 0;
  // Room for the full count up front keeps Emit from reallocating mid-play. The clamp matters
  // because a negative limit would become a huge size_t.
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Update(float dt) {
  Simulate(unscaledTime ? world().time().unscaledDeltaTime : dt);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move the live ones; the dead leave by swapping with the last.
  for (size_t i = 0; i < particles_.size();) {
    // The particle swapped in has not been aged yet, so `i` stays put after a removal. Removal
    // therefore also changes the drawing order.
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) return;
  // Emission counts from the cycle's start, so frame sizes and rounding do not change how many
  // particles a cycle sends; a looping cycle carries on into the next.
  float cycle = std::max(duration, 0.01f);
  float left = dt;
  while (left > 0 && emitting_) {
    float cycleLeft = cycle - cycleTime_;
    // The small tolerance closes the cycle when rounding leaves a sliver of time, instead of
    // spending another pass on it.
    bool ends = left >= cycleLeft - 1e-6f;
    float span = ends ? cycleLeft : left;
    cycleTime_ = ends ? cycle : cycleTime_ + span;
    // With rate 10 and steps of 0.25 s, the first gives floor(2.501) = 2 and the second
    // floor(5.001) - 2 = 3. The added 1e-3 keeps a product just under a whole number from losing a
    // particle.
    int due = static_cast<int>(std::floor(emissionRate * cycleTime_ + 1e-3f)) - emittedInCycle_;
    // Particles due while the system is full are skipped but still counted, so they do not burst
    // out once room appears.
    for (int i = 0; i < due; ++i)
      if (particleCount() < maxParticles) Emit();
    // `due` turns negative when emissionRate is lowered mid-cycle. The count must not go back, so
    // emission waits until the new rate catches up.
    emittedInCycle_ += std::max(due, 0);
    left -= span;
    if (ends) {
      cycleTime_ = 0;
      emittedInCycle_ = 0;
      if (!looping) emitting_ = false;
    }
  }
}

void ParticleSystem::Emit() {
  const Transform& t = transform();
  // The spread is split evenly around the up axis: 90 gives -45 to 45 degrees, and 0 fires
  // straight up without a draw.
  float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
  float angle = half > 0 ? Stream().Range(-half, half) : 0.0f;
  Vec2 dir = worldSpace ? t.up().Rotated(angle) : Vec2{0, 1}.Rotated(angle);
  Vec2 offset = shapeRadius > 0 ? Stream().InsideUnitCircle() * shapeRadius : Vec2{};
  Particle p;
  p.position = worldSpace ? t.position() + offset : offset;
  p.velocity = dir * Pick(startSpeed);
  p.age = 0;
  // The lower bound keeps ColorOf and SizeOf from dividing by zero.
  p.lifetime = std::max(Pick(lifetime), 1e-4f);
  p.size = Pick(startSize);
  particles_.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Color::Lerp(startColor, endColor, Clamp01(p.age / p.lifetime));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * Lerp(1.0f, endSizeScale, Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (!sprite) return;
  Vec2 unit = sprite->UnitSize();
  // Dividing by the sprite's width makes a particle's size its width in world units: size 0.5 with
  // a sprite 2 units wide gives a scale of 0.25.
  float across = unit.x > 0 ? unit.x : 1;
  Affine emitter = worldSpace ? Affine{} : transform().LocalToWorld();
  for (const Particle& p : particles_) {
    float s = SizeOf(p) / across;
    Affine model = emitter * Affine::Trs(p.position, 0, {s, s});
    ctx.DrawSprite(*sprite, model, ColorOf(p), material.get());
  }
}

}  // namespace eng
