#pragma once
// A small particle emitter. While emitting it sends out `emissionRate` particles a second from
// its position (within `shapeRadius`), in directions up to `spreadAngle` degrees around its
// local up axis (360: all round). Each particle lives `lifetime` seconds, moving straight at
// its start speed, its colour fading from startColor to endColor and its size from startSize to
// startSize x endSizeScale over its life. A cycle lasts `duration` seconds; looping systems start
// the next cycle, others stop emitting. Stop() stops emitting and lets live particles finish;
// Clear() removes them. Draws its sprite per particle; draws nothing without a sprite.
// Runs on the scaled frame time, or on real time with unscaledTime (effects that play while the
// game is paused). Random draws come from the "particles" stream, so headless runs repeat.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
};

class ParticleSystem : public Component, public Drawable {
 public:
  std::string_view TypeName() const override { return "ParticleSystem"; }

  // Settings; changes apply to particles emitted from then on.
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;  // plays before its first frame update
  bool unscaledTime = false;
  bool worldSpace = true;   // false: live particles move with the emitter
  float emissionRate = 10;  // particles per second
  int maxParticles = 100;
  FloatRange lifetime{1, 1};         // seconds
  FloatRange startSpeed{1, 1};       // world units per second
  FloatRange startSize{0.2f, 0.2f};  // world units across
  float endSizeScale = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float spreadAngle = 360;  // degrees
  float shapeRadius = 0;    // world units
  SpritePtr sprite;
  MaterialPtr material;
  int sortingLayerId = 0;
  int order = 0;

  // Starts a cycle; does nothing while it is emitting already.
  void Play();
  void Stop();
  void Clear();
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Advances the system by dt seconds (Update does it every frame).
  void Simulate(float dt);

  struct Particle {
    Vec2 position;  // world space, or emitter space when !worldSpace
    Vec2 velocity;
    float age, lifetime, size;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Colour and size of a particle now.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  int sortingLayer() const override { return sortingLayerId; }
  int sortingOrder() const override { return order; }
  bool IsVisible() const override { return sprite && !particles_.empty(); }
  void Draw(RenderContext& ctx) override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  int emittedInCycle_ = 0;
};

void RegisterParticleComponents();

}  // namespace eng
