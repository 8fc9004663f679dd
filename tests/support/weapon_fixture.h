#pragma once
// A parked battle to test one weapon family on (ParkedBattleTest: real physics, seeded streams,
// 1/64 s frames, the train hidden), with the battle's attribute sets made afresh for each test and
// spies on what the family's shots do: the damage each monster took, the statuses it carries (tag,
// time left, stacks), its speed (the forces' result), and every shot, blast and shock shown (id,
// logic class, start, target).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "battle/projectiles/ballistic_logic_shared.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/statuses/buff.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "data/stores/combat/data_equip.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/entity/entity_manager.h"
#include "support/battle_fixture.h"

namespace Ombrel::Testing {

// The signed turn in degrees (-180..180) from one direction to another.
inline float Turn(eng::Vec2 from, eng::Vec2 to) {
  float d = float((std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * 180 / std::numbers::pi);
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

// A status as a monster carries it.
struct SeenStatus {
  BuffTag tag;
  float timeLeft;
  int stacks;
};

// A shown shot, blast or shock as first seen.
struct SeenShow {
  int id;
  std::string logicClass;
  double time;
  eng::Vec2 start, target, velocity;
  DamageContextPtr damage;
  int lastHitNum = 0;
  int entity = 0;        // the shot's entity id
  double hiddenAt = -1;  // battle time it was first seen gone, -1 while shown
};

class WeaponSuite : public ParkedBattleTest {
 protected:
  void SetUp() override {
    ParkedBattleTest::SetUp();
    if (HasFatalFailure()) return;
    LevelControl* c = battle->control();
    c->CurrentEquipsAttribute = CreateEquipAttributes(
        nullptr, [c](int id) -> const Data::EquipData* { return c->dataEquip->GetEquipData(id); });
    centre = battle->ViewCentre();
  }
  void TearDown() override {
    if (battle && battle->control()) battle->control()->CurrentEquipsAttribute.clear();
    battle.reset();
  }

  template <class T>
  T* Attributes() const {
    return FindEquipAttribute<T>(battle->control()->CurrentEquipsAttribute);
  }

  // A monster standing at centre + offset, its full health remembered for Damage().
  StandingMonster* Monster(eng::Vec2 offset) {
    StandingMonster* m = battle->PlaceMonster({centre.x + offset.x, centre.y + offset.y});
    if (m) fullHealth_[m->Id()] = m->HealthValue();
    return m;
  }
  // The damage a monster placed by Monster() has taken.
  float Damage(const StandingMonster* m) const {
    return fullHealth_.at(m->Id()) - m->HealthValue();
  }

  static std::vector<SeenStatus> Statuses(const EntityMonsterLogicBase* m) {
    std::vector<SeenStatus> seen;
    for (const BuffPtr& b : m->currentBuffDic.Items())
      seen.push_back({b->buffTag, b->duration, b->overlayCount});
    return seen;
  }
  static const Buff* Status(const EntityMonsterLogicBase* m, BuffTag tag) {
    return m->GetBuff(tag).get();
  }
  static eng::Vec2 Speed(const EntityMonsterLogicBase* m) {
    return m->rig ? m->rig->velocity() : eng::Vec2{};
  }

  // Records every entity of the battle shown since the last call (shots with their entity,
  // start, aim, speed, damage and pierce), by serial id, and when each was first seen gone.
  void Watch() {
    for (auto& [id, seen] : shows)
      if (seen.hiddenAt < 0 && !BattleFixture::IsShownOrLoading(id)) seen.hiddenAt = battle->now();
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities()) {
      if (!e || !e->Logic() || shows.contains(e->Id())) continue;
      SeenShow seen{
          e->Id(), std::string(e->Logic()->TypeName()), battle->now(), {}, {}, {}, nullptr, 0};
      if (auto* shot = dynamic_cast<BallisticLogicShared*>(e->Logic())) {
        if (!shot->Available() || !shot->Record()) continue;
        seen.start = shot->Record()->StartPos;
        seen.target = shot->Record()->TargetPos;
        seen.damage = shot->Context()->DamageContext;
        seen.lastHitNum = shot->Context()->LastHitNum;
        seen.entity = shot->Context()->BallisticEntityId;
        if (auto* flight = dynamic_cast<BallisticFlightBase*>(shot))
          seen.velocity = flight->velocity();
      }
      shows[e->Id()] = seen;
    }
  }
  // Frames while watching the shots.
  void Run(double seconds) {
    for (int i = 0; i < int(seconds * 64 + 0.5); ++i) {
      Watch();
      battle->Frame();
    }
    Watch();
  }
  // The shots seen of one logic class.
  std::vector<SeenShow> ShowsOf(std::string_view logicClass) const {
    std::vector<SeenShow> out;
    for (auto& [id, s] : shows)
      if (s.logicClass == logicClass) out.push_back(s);
    return out;
  }
  std::map<int, SeenShow> shows;
  eng::Vec2 centre{};

 private:
  std::map<int, float> fullHealth_;
};

}  // namespace Ombrel::Testing
