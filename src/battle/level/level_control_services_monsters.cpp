// The controller's services for monsters: spawning and removing them, picking one at random,
// showing a ranged monster's spit, and the experience a kill gives.
#include <algorithm>
#include <cmath>

#include "battle/level/battle_forms.h"
#include "battle/level/battling_display.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/battling_monster.h"
#include "battle/records/entity_data_monster.h"
#include "battle/records/entity_data_monster_ballistic_object.h"
#include "battle/records/monster_ballistic_data.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/hero_level_data.h"
#include "data/stores/combat/monster_data.h"
#include "data/stores/combat/stage_data.h"
#include "engine/random/random_streams.h"
#include "framework/entity/entity_logic.h"
#include "framework/log/log.h"
#include "shell/framework/entity/entity_loader.h"

namespace Ombrel {

namespace {

// Spawn angles draw from this stream and random target picks from the one below, so each kind of
// roll has its own name.
constexpr const char* kSpawnStream = "battle.spawn";
constexpr const char* kTargetStream = "battle.target";

// A null list ignores nothing, so callers without exclusions can pass nullptr.
bool Ignored(const std::vector<int>* ignore, int id) {
  return ignore && std::find(ignore->begin(), ignore->end(), id) != ignore->end();
}

}  // namespace

// Nothing is entered in the monster table here. The entry and the tally's count come from the
// shown callback given to the record, so the returned serial id alone does not prove that the
// monster is in dicMonsters yet.
int LevelControl::CreateMonster(int monsterId, bool isNormal) {
  if (!entityLoader || !dataMonster || !IsBattleLive(battleSerial_)) return -1;
  const Data::MonsterData* data = dataMonster->GetMonsterData(monsterId);
  if (!data) {
    fw::Log::Error("The monster {0} is missing: none of it is spawned.", monsterId);
    return -1;
  }
  auto monster = std::make_shared<BattlingMonster>(*data);
  // The factors multiply into one health multiplier. With stage difficulty 2, wave difficulty 1.5
  // and scale 1, a normal monster gets 2 * 1.5 = 3, while any other gets 2. Without a current
  // stage the product starts from 1.
  BIorF factor(currentStage ? currentStage->Difficulty() : 1.f);
  if (isNormal) factor = factor * BIorF(waveSpawner.currentWaveDifficulty);
  if (monsterHealthScale != 1) factor = factor * BIorF(monsterHealthScale);
  monster->SetEffectValue(
      EffectValueInfo(EnumEffectType::HP, factor, EnumEffectCalculateType::Multi));
  const float angle = eng::RandomStreams::Get(kSpawnStream).Range(0.f, 360.f) * eng::kDeg2Rad;
  const eng::Vec2 up{0, monsterBornRadius};
  // This turns the vector (0, monsterBornRadius) counterclockwise about the origin, which keeps
  // its length. At 0 degrees the monster stands at (0, 1), at 90 degrees at (-1, 0).
  const eng::Vec2 at{up.x * std::cos(angle) - up.y * std::sin(angle),
                     up.x * std::sin(angle) + up.y * std::cos(angle)};
  auto* record = EntityDataMonster::Create(monster, {at.x, at.y, 0}, this,
                                           [this](EntityMonsterLogicBase* shown) {
                                             // The key is the shown entity's own id, and
                                             // RemoveMonster must be given that same id to find
                                             // the entry.
                                             levelBattlingData.dicMonsters[shown->Id()] = shown;
                                             monsterTally.OnShown();
                                           });
  return entityLoader->ShowEntity(
      data->MonsterEntityId(), fw::EntityLogicType::Of<EntityMonsterLogicBase>(), nullptr, record);
}

// The table entry goes first, so the win check at the end no longer finds this monster there. Only
// a successful erase reaches monsterTally, so a repeated call with the same id is not counted
// twice in it.
void LevelControl::RemoveMonster(int entityGId) {
  if (levelBattlingData.dicMonsters.erase(entityGId) > 0) monsterTally.OnRemoved();
  HideEntity(entityGId);
  waveTally.OnRemoved(entityGId);
  CheckBattlingWin();
}

EntityMonsterLogicBase* LevelControl::FindRandomMonster(
    const std::vector<int>* ignoreMonsterIdList) const {
  std::vector<EntityMonsterLogicBase*> found;
  for (const auto& [id, monster] : levelBattlingData.dicMonsters)
    if (monster && monster->Available() && !Ignored(ignoreMonsterIdList, id))
      found.push_back(monster);
  // Returning here also keeps Range from being asked for an index into an empty list. No number is
  // drawn from the stream in that case.
  if (found.empty()) return nullptr;
  return found[eng::RandomStreams::Get(kTargetStream).Range(0, static_cast<int>(found.size()))];
}

// The distance runs to the monster's transform position, not to its collider's edge, and a monster
// at exactly the given range still counts.
EntityMonsterLogicBase* LevelControl::FindRandomMonster(
    eng::Vec2 centerPos, float range, const std::vector<int>* ignoreMonsterIdList) const {
  std::vector<EntityMonsterLogicBase*> found;
  for (const auto& [id, monster] : levelBattlingData.dicMonsters)
    if (monster && monster->Available() && !Ignored(ignoreMonsterIdList, id) &&
        eng::Vec2::Distance(centerPos, monster->transform().position()) <= range)
      found.push_back(monster);
  if (found.empty()) return nullptr;
  return found[eng::RandomStreams::Get(kTargetStream).Range(0, static_cast<int>(found.size()))];
}

void LevelControl::CreateMonsterBallistic(MonsterBallisticDataPtr monsterBallisticData,
                                          eng::Vec2 startPos, eng::Vec2 targetPos) {
  if (!entityLoader || !monsterBallisticData || !IsBattleLive(battleSerial_)) return;
  // The id is read before the pointer is moved into the record, because the pointer must not be
  // dereferenced after that.
  const int entityId = monsterBallisticData->ballisticEntityId;
  auto* record = EntityDataMonsterBallisticObject::Create(this, std::move(monsterBallisticData),
                                                          startPos, targetPos);
  entityLoader->ShowEntity(entityId, fw::EntityLogicType::ByName(kMonsterBallisticLogicClass),
                           nullptr, record);
}

}  // namespace Ombrel
