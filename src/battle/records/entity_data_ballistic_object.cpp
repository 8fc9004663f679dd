#include "battle/records/entity_data_ballistic_object.h"

#include <utility>

namespace Ombrel {

EntityDataBallisticObject* EntityDataBallisticObject::Create(Ombrel::LevelControl* levelControl,
                                                             BallisticContextPtr ballisticContext,
                                                             eng::Vec2 startPos,
                                                             eng::Vec2 targetPos,
                                                             ShowCallback onShowSuccess) {
  auto* record = Acquire<EntityDataBallisticObject>(levelControl, {startPos.x, startPos.y, 0});
  record->BallisticContext = std::move(ballisticContext);
  record->StartPos = startPos;
  record->TargetPos = targetPos;
  record->OnShowSuccess = std::move(onShowSuccess);
  return record;
}

void EntityDataBallisticObject::UpdateTarget(eng::Vec2 startPos, eng::Vec2 targetPos) {
  StartPos = startPos;
  TargetPos = targetPos;
}

void EntityDataBallisticObject::Clear() {
  EntityDataWithLevelControl::Clear();
  BallisticContext.reset();
  OnShowSuccess = nullptr;
}

const std::map<EnumEntity, std::string>& EntityDataBallisticObject::Equip2EntityBallistic() {
  static const std::map<EnumEntity, std::string> map = {
      {EnumEntity::Bullet_100, "Ombrel.EntityBullet100"},
      {EnumEntity::Bullet_100_1, "Ombrel.EntityBullet100_1"},
      {EnumEntity::Bullet_101, "Ombrel.EntityBullet101"},
      {EnumEntity::Bullet_101_1, "Ombrel.EntityBullet101_1"},
      {EnumEntity::Bullet_102, "Ombrel.EntityBullet102"},
      {EnumEntity::Bullet_102_1, "Ombrel.EntityBullet102"},
      {EnumEntity::Bullet_102_2, "Ombrel.EntityBullet102"},
      {EnumEntity::Bullet_103, "Ombrel.EntityBullet103"},
      {EnumEntity::Bullet_103_1, "Ombrel.EntityBullet103_1"},
      {EnumEntity::Bullet_103_2, "Ombrel.EntityBullet103_2"},
      {EnumEntity::Bullet_104, "Ombrel.EntityBullet104"},
      {EnumEntity::Bullet_105, "Ombrel.EntityBullet105"},
      {EnumEntity::Bullet_106, "Ombrel.EntityBullet106"},
      {EnumEntity::Bullet_106_1, "Ombrel.EntityBullet106_1"},
      {EnumEntity::Bullet_107, "Ombrel.EntityBullet107"},
      {EnumEntity::Bullet_107_1, "Ombrel.EntityContinuedBallisticLogicBase"},
      {EnumEntity::Bullet_107_2, "Ombrel.EntityBullet107"},
      {EnumEntity::Bullet_108, "Ombrel.EntityBullet108"},
      {EnumEntity::Bullet_108_1, "Ombrel.EntityBullet108_1"},
      {EnumEntity::Bullet_109, "Ombrel.EntityBullet109"},
      {EnumEntity::Bullet_109_1, "Ombrel.EntityBullet109_1"},
      {EnumEntity::Bullet_110, "Ombrel.EntityBullet110"},
  };
  return map;
}

const std::string& EntityDataBallisticObject::BallisticLogicClassName(
    EnumEntity ballisticEntityId) {
  static const std::string fallback = kDefaultBallisticLogicClass;
  const auto& map = Equip2EntityBallistic();
  auto it = map.find(ballisticEntityId);
  return it == map.end() ? fallback : it->second;
}

}  // namespace Ombrel
