#pragma once
// A parked battle to test one weapon family on (ParkedBattleTest: real physics, seeded streams,
// 1/64 s frames, the train hidden), with the battle's attribute sets made afresh for each test and
// spies on what the family's shots do: the damage each monster took, the statuses it carries (tag,
// time left, stacks), its speed (the forces' result), and every shot, blast and shock shown (id,
// logic class, start, target), and every blast and field shown (its entity, centre, radius, visual
// scale and triggers).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "battle/effects/entity_boom.h"
#include "battle/effects/entity_trap.h"
#include "battle/projectiles/ballistic_logic_shared.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_boom.h"
#include "battle/records/entity_data_trap.h"
#include "battle/statuses/buff.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "data/stores/combat/data_equip.h"
#include "engine/core/transform.h"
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
  int id = 0;
  std::string logicClass;
  double time = 0;
  eng::Vec2 start, target, velocity;
  DamageContextPtr damage;
  int lastHitNum = 0;
  int entity = 0;        // the shot's entity id
  double hiddenAt = -1;  // battle time it was first seen gone, -1 while shown
  bool fromUnit = false;  // a shot thrown by a carriage
  // Blasts and fields: which one, where, how far it hits, its visual scale and its triggers.
  EnumEntity area = EnumEntity::None;
  eng::Vec2 position{};
  float radius = 0, radiusPercent = 0;
  bool hitTrigger = false, hideTrigger = false;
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
  // Gives a monster placed by Monster() a full health of its own.
  void Toughen(StandingMonster* m, float health) {
    m->maxHealth = m->health = BIorF(health);
    fullHealth_[m->Id()] = health;
  }
  // The damage a monster placed by Monster() or MonsterAt() has taken.
  float Damage(const StandingMonster* m) const {
    return fullHealth_.at(m->Id()) - m->HealthValue();
  }
  // A monster of logic T whose hit point (not its place) stands at centre + offset, of the given
  // full health (0: its own), for blasts and fields that measure to hit points.
  template <class T = StandingMonster>
  T* MonsterAt(eng::Vec2 offset, float health = 0) {
    if (!hitPointOffset_) {
      T* probe = battle->template PlaceMonster<T>({centre.x, centre.y + 5});
      if (!probe) return nullptr;
      hitPointOffset_ = probe->HitPointPosition() - probe->transform().position();
      Forget(probe);
    }
    const eng::Vec2 p = centre + offset - *hitPointOffset_;
    T* m = battle->template PlaceMonster<T>(p);
    if (!m) return nullptr;
    fullHealth_[m->Id()] = m->HealthValue();
    if (health > 0) Toughen(m, health);
    return m;
  }
  // Takes a monster off the battle's table and hides it.
  void Forget(StandingMonster* m) {
    battle->control()->levelBattlingData.dicMonsters.erase(m->Id());
    battle->control()->HideEntity(m->Id());
    battle->Frames(2);
  }
  // The first field shown from now on (within a few seconds), or none.
  EntityTrap* NextField() {
    EntityTrap* field = nullptr;
    battle->FramesUntil([&] {
      for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
        if (auto* t = e ? dynamic_cast<EntityTrap*>(e->Logic()) : nullptr; t && t->entityDataTrap)
          field = t;
      return field != nullptr;
    });
    return field;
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
      SeenShow seen;
      seen.id = e->Id();
      seen.logicClass = std::string(e->Logic()->TypeName());
      seen.time = battle->now();
      if (auto* shot = dynamic_cast<BallisticLogicShared*>(e->Logic())) {
        if (!shot->Available() || !shot->Record()) continue;
        seen.start = shot->Record()->StartPos;
        seen.target = shot->Record()->TargetPos;
        seen.damage = shot->Context()->DamageContext;
        seen.lastHitNum = shot->Context()->LastHitNum;
        seen.entity = shot->Context()->BallisticEntityId;
        if (auto* flight = dynamic_cast<BallisticFlightBase*>(shot))
          seen.velocity = flight->velocity();
        seen.fromUnit = shot->Context()->SourceUnit != nullptr;
      } else if (auto* boom = dynamic_cast<EntityBoom*>(e->Logic())) {
        if (!boom->entityDataBoom) continue;
        SeeArea(seen, *boom, *boom->entityDataBoom, boom->entityDataBoom->BoomEntityId);
      } else if (auto* trap = dynamic_cast<EntityTrap*>(e->Logic())) {
        if (!trap->entityDataTrap) continue;
        SeeArea(seen, *trap, *trap->entityDataTrap, trap->entityDataTrap->TrapEntityId);
        seen.hideTrigger = bool(trap->entityDataTrap->HideTrigger);
      }
      shows[e->Id()] = seen;
    }
  }
  // Frames while watching the shots; each runs before every frame.
  void Run(double seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < int(seconds * 64 + 0.5); ++i) {
      Watch();
      if (each) each();
      battle->Frame();
    }
    Watch();
  }
  // Frames while watching, noting the battle times at which the monster's health fell.
  std::vector<double> RunNotingDrops(double seconds, const EntityMonsterLogicBase* m) {
    std::vector<double> drops;
    float last = m->HealthValue();
    Run(seconds, [&] {
      if (m->HealthValue() < last) drops.push_back(battle->now());
      last = m->HealthValue();
    });
    if (m->HealthValue() < last) drops.push_back(battle->now());
    return drops;
  }
  // The shots seen of one logic class.
  std::vector<SeenShow> ShowsOf(std::string_view logicClass) const {
    std::vector<SeenShow> out;
    for (auto& [id, s] : shows)
      if (s.logicClass == logicClass) out.push_back(s);
    return out;
  }
  // A blast's or field's record as seen.
  template <class Logic, class Record>
  static void SeeArea(SeenShow& seen, const Logic& logic, const Record& r, EnumEntity area) {
    seen.area = area;
    seen.position = logic.transform().position();
    seen.radius = r.Radius;
    seen.radiusPercent = r.RadiusPercent;
    seen.damage = r.DamageContext;
    seen.hitTrigger = bool(r.HitTrigger);
  }
  // The blasts or fields seen of one entity.
  std::vector<SeenShow> AreasOf(EnumEntity area) const {
    std::vector<SeenShow> out;
    for (auto& [id, s] : shows)
      if (s.area == area) out.push_back(s);
    return out;
  }
  std::map<int, SeenShow> shows;
  eng::Vec2 centre{};

 private:
  std::map<int, float> fullHealth_;
  std::optional<eng::Vec2> hitPointOffset_;
};

}  // namespace Ombrel::Testing
