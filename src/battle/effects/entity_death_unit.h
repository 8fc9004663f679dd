#pragma once
// A fading corpse: plays "hit_die" once and fades out over 20 s of frame time (not battle time),
// then hides itself through the record's controller. Complete, though nothing in the battle
// shows one: monsters leave no corpses.
#include "shell/framework/entity/pause.h"
#include "shell/framework/logic/entity_logic_with_data.h"

namespace Ombrel {

class EntityDataDeathUnit;

class EntityDeathUnit : public EntityLogicEx, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityDeathUnit"; }
  static constexpr float kFadeTime = 20;  // seconds

  EntityDataDeathUnit* entityDataDeathUnit = nullptr;
  float duration = 0;
  eng::SkeletonAnimation* corpseSkeleton = nullptr;
  float speedUpRate = 1;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override {}

 private:
  void SetAlpha(float alpha);

  bool isPause_ = false;
};

}  // namespace Ombrel
