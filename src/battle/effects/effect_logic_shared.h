#pragma once
// What blasts, shocks and traps share: the spawn record of the show (checked), the effect's
// skeleton child, the battle's pause and speed on that skeleton, one animation-complete listener
// per show and one hide per show.
#include <functional>
#include <string_view>

#include "battle/level/entity_logic_with_level_control.h"
#include "framework/log/log.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

namespace Ombrel {

class EffectLogicShared : public EntityLogicWithLevelControl, public IPause {
 public:
  void OnHide(bool isShutdown, void* userData) override;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  // The battle's pause flag, and its game speed as the skeleton's time scale (0 freezes it).
  void ApplyGameSpeed() override;

 protected:
  // Finds the effect's skeleton on the named child (kept for ApplyGameSpeed).
  eng::SkeletonAnimation* FindSkeleton(std::string_view child);
  // The show's record as R, or none with the error message (its '{0}' is the entity id).
  template <class R>
  R* TakeRecord(std::string_view invalidMessage) {
    hidden_ = false;
    auto* record = dynamic_cast<R*>(m_EntityData);
    if (!record) fw::Log::Error(invalidMessage, Id());
    return record;
  }
  // The skeleton's tracks cleared, then the controller's start (a family's own animation) or the
  // named clip on track 0.
  void StartAnimation(const std::function<void(eng::SkeletonAnimation*)>& controller,
                      std::string_view clip, bool loop);
  // Runs onComplete at every completion of a clip of the skeleton, until the hide.
  void OnSkeletonComplete(std::function<void(eng::TrackEntry&)> onComplete);
  // Hides the effect once per show.
  void HideSelf();
  bool hidden() const { return hidden_; }
  // Battle time of this frame.
  float BattleDelta(float elapseSeconds) const;

 private:
  void Unsubscribe();

  eng::SkeletonAnimation* skeleton_ = nullptr;
  bool isPause_ = false;
  bool hidden_ = false;
  int completeListener_ = 0;
};

}  // namespace Ombrel
