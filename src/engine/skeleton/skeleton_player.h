#pragma once
// What the world and UI skeleton components share: the data, the posed skeleton and the
// animation state, set up afresh from the data and advanced once a frame by SkeletonSystem.
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

class RenderContext;

class SkeletonPlayer {
 public:
  virtual ~SkeletonPlayer() = default;

  // New data (null clears it): the skeleton and the animation state are made afresh, with the
  // start skin and animation below; listeners on the old state go with it.
  void SetSkeletonData(SkeletonDataPtr data);
  // Makes the skeleton and state afresh from the current data (overwrite: even when they exist).
  void Initialize(bool overwrite);
  const SkeletonDataPtr& skeletonData() const { return data_; }
  bool valid() const { return skeleton_ != nullptr; }
  // Null until there is data.
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* animationState() const { return state_.get(); }

  // Start values, used by Initialize.
  std::string initialSkin;
  std::string startAnimation;
  bool startLoop = true;

  float timeScale = 1;        // this component's speed, times the state's and each entry's
  bool unscaledTime = false;  // advance by real time, not the game's scaled time
  Color skeletonColor = Color::White();  // tint, times the skeleton's and each slot's colour

  // Fill flash: the drawn colour mixed towards "_FillColor" by "_FillPhase" 0..1, through the
  // render module's fill material effect. UseFillMaterial gives this skeleton its own fill
  // material; the setters make it on first use.
  MaterialPtr skeletonMaterial;  // null draws normally
  void UseFillMaterial();
  void SetFillColor(Color c);
  void SetFillPhase(float phase);

  // Advances by the frame's scaled or real time, then poses the skeleton.
  void AdvanceSkeleton(const Time& time);
  // Advances by seconds (before timeScale) and poses the skeleton.
  void Advance(float seconds);

 protected:
  // Draws every slot's sprite, back to front, under model (skeleton space -> drawable space).
  void DrawSlots(RenderContext& ctx, const Affine& model, float alpha) const;
  virtual std::string_view OwnerName() const = 0;

 private:
  SkeletonDataPtr data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
};

}  // namespace eng
