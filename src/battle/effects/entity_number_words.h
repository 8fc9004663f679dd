#pragma once
// A floating damage number: its text and colour from the record, rising and fading over 1.5 s of
// battle time above where it was shown, then hidden. A paused battle holds it where it is.
#include "battle/level/entity_logic_with_level_control.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class Transform;
namespace ui {
class Text;
}
}  // namespace eng

namespace Ombrel {

class EntityDataNumberWords;

class EntityNumberWords : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityNumberWords"; }

  static constexpr float kLife = 1.5f;      // seconds of battle time
  static constexpr float kRise = 0.6f;      // world units risen over the life
  static constexpr float kFadeFrom = 0.5f;  // part of the life after which it fades out

  EntityDataNumberWords* entityDataNumberWords = nullptr;
  eng::Transform* animator = nullptr;  // the child "Animator", which rises
  eng::ui::Text* numberText = nullptr;
  float lastDuration = 0;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

 private:
  void Pose();

  bool isPause_ = false;
  bool hidden_ = false;
  float gameSpeed_ = 1;
};

}  // namespace Ombrel
