/*
 * Drives a damage number from one countdown, lastDuration. OnShow fills in text and colour and
 * starts the countdown, OnUpdate lowers it by battle time, and Pose derives height and alpha from
 * what is left. Position and colour are computed afresh each time, so nothing accumulates between
 * frames.
 */
#include "battle/effects/entity_number_words.h"

#include <algorithm>

#include "battle/level/level_control.h"
#include "battle/records/entity_data_number_words.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel {

void EntityNumberWords::OnInit(void* userData) {
  EntityLogicWithLevelControl::OnInit(userData);
  eng::GameObject* rising = gameObject().Find("Animator");
  animator = rising ? &rising->transform() : nullptr;
  eng::GameObject* text = gameObject().Find("Animator/number_text");
  numberText = text ? text->GetComponent<eng::ui::Text>() : nullptr;
}

// Copies pause and speed instead of reading them each frame, so a later change takes effect only
// when this is called again.
void EntityNumberWords::ApplyGameSpeed() {
  if (!levelControl) return;
  isPause_ = levelControl->levelBattlingData.isPause;
  gameSpeed_ = levelControl->levelBattlingData.gameSpeed;
}

void EntityNumberWords::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  hidden_ = false;
  entityDataNumberWords = dynamic_cast<EntityDataNumberWords*>(m_EntityData);
  if (!entityDataNumberWords) {
    fw::Log::Error("Entity NumberWords '{0}' entity data invaild.", Id());
    return;
  }
  ApplyGameSpeed();
  if (numberText) {
    numberText->SetText(entityDataNumberWords->NumberText);
    numberText->SetColor(entityDataNumberWords->TextColor);
  }
  lastDuration = kLife;
  // Places the number at its start at once; otherwise a reused one would show its old height until
  // the next update.
  Pose();
}

void EntityNumberWords::OnHide(bool isShutdown, void* userData) {
  entityDataNumberWords = nullptr;
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void EntityNumberWords::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicWithLevelControl::OnUpdate(elapseSeconds, realElapseSeconds);
  if (isPause_ || !entityDataNumberWords || hidden_) return;
  lastDuration -= gameSpeed_ * elapseSeconds;
  if (lastDuration <= 0) {
    // Stops further updates from asking for the hide again.
    hidden_ = true;
    if (levelControl) levelControl->HideEntity(Id());
    return;
  }
  Pose();
}

void EntityNumberWords::Pose() {
  // t runs from 0 at the show to 1 at the end. With 0.375 s left, t is 0.75 and the height 0.6 *
  // 0.75 = 0.45.
  float t = std::clamp(1 - lastDuration / kLife, 0.f, 1.f);
  if (animator) animator->SetLocalPosition({0, kRise * t});
  if (numberText && entityDataNumberWords) {
    eng::Color c = entityDataNumberWords->TextColor;
    // Multiplies the record's own alpha, so a translucent colour stays translucent. At t = 0.75
    // the factor is 0.25 / 0.5 = 0.5.
    c.a *= t < kFadeFrom ? 1 : std::clamp((1 - t) / (1 - kFadeFrom), 0.f, 1.f);
    numberText->SetColor(c);
  }
}

void RegisterBattleEffects() {
  fw::ClassRegistry::Register<EntityNumberWords>(LevelControl::kNumberWordsLogicClass);
}

}  // namespace Ombrel
