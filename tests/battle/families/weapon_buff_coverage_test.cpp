#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_107.h"
#include "battle/families/entity_unit_108.h"
#include "battle/kit/lasting_shot_unit.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/core/transform.h"
#include "engine/random/random_streams.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Buffs that no one could see: stored only, never offered.
const std::set<int> kInert = {10405, 10614, 10711};

// A family whose every buff row is checked: how its carriage is placed and what it fires. A
// lasting shot lives with its carriage, so that carriage stays until the run ends.
struct FamilyUnderTest {
  int family;
  EnumEntity shot;
  bool lasting;
  EntityUnitLogicBase* (*place)(BattleFixture& battle);
  // Its first target falls a little into the run (a locked beam's end then moves on).
  bool targetFalls = false;
};

template <class Unit>
EntityUnitLogicBase* PlaceShooter(BattleFixture& battle) {
  return battle.PlaceUnit<Unit>(battle.UnitStats(100), BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}
// A beam carriage with its own beam, duration and damage interval.
template <class Unit, EnumEntity beam>
EntityUnitLogicBase* PlaceLaser(BattleFixture& battle) {
  BattlingUnitPtr stats = battle.UnitStats(100);
  stats->BallisticEntityId = int(beam);
  stats->ProjectileDuration = 1.5f;
  stats->DamageInterval = 0.2f;
  return battle.PlaceUnit<Unit>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}

const std::vector<FamilyUnderTest>& Families() {
  static const std::vector<FamilyUnderTest> families = {
      {103, EnumEntity::Bullet_103, false, &PlaceShooter<EntityUnit103>},
      {104, EnumEntity::Bullet_104, false, &PlaceShooter<EntityUnit104>},
      {107, EnumEntity::Bullet_107, true, &PlaceLaser<EntityUnit107, EnumEntity::Bullet_107>},
      {108, EnumEntity::Bullet_108, true, &PlaceLaser<EntityUnit108, EnumEntity::Bullet_108>, true},
  };
  return families;
}

class WeaponBuffCoverageTest : public Testing::WeaponSuite {
 protected:
  // The buffs a row needs first, deepest first.
  void Prerequisites(const Data::BuffData* row, std::vector<Data::BuffData*>& out) const {
    for (auto [id, times] : row->PreBuff()) {
      Data::BuffData* pre = battle->control()->dataBuff->GetBuffData(id);
      if (!pre) continue;
      Prerequisites(pre, out);
      for (int i = 0; i < std::max(times, 1); ++i) out.push_back(pre);
    }
  }
  // What one attack of the family does to a group of monsters after the buffs: every monster's
  // damage, statuses and speed, the shows by logic class, the cooldown and the train's length.
  std::string Outcome(const FamilyUnderTest& family, const std::vector<Data::BuffData*>& buffs) {
    LevelControl* c = battle->control();
    eng::RandomStreams::SetMasterSeed(BattleFixture::kSeed);
    c->CurrentEquipsAttribute = CreateEquipAttributes(
        c, [c](int id) -> const Data::EquipData* { return c->dataEquip->GetEquipData(id); });
    c->levelBattlingData.gainedBuffDic.clear();
    const size_t unitsBefore = c->Units().size();
    for (Data::BuffData* b : buffs) c->FinishSelectBuff({b});
    shows.clear();
    std::vector<StandingMonster*> group;
    std::vector<int> ids;
    for (eng::Vec2 p : {eng::Vec2{1.5f, 0}, eng::Vec2{2.3f, 0}, eng::Vec2{3.1f, 0},
                        eng::Vec2{1.5f, 0.5f}, eng::Vec2{1.5f, -0.58f}, eng::Vec2{-1.5f, 1}}) {
      group.push_back(Monster(p));
      ids.push_back(group.back() ? group.back()->Id() : -1);
    }
    if (!group[0]) return "no monster";
    EntityUnitLogicBase* unit = family.place(*battle);
    std::ostringstream out;
    if (!unit) return "no unit";
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    if (family.lasting) {
      // The beam stands on the carriage's muzzle: the carriage stands where the others fire from.
      unit->transform().SetPosition(centre);
      auto context =
          std::make_shared<BallisticContext>(unit, *unit->Battling(), BattleFixture::Damage(1),
                                             BulletFlyType::Normal, group[0]->Id(), 1);
      unit->CreateBallistic(context, unit->GetBulletStartPos(), group[0]->HitPointPosition());
      Run(0.25);
      const auto* lasting = dynamic_cast<const LastingShotUnit*>(unit);
      if (auto* beam = lasting->CurrentBullet())
        out << "size " << beam->transform().localScale().x << "\n";
      if (family.targetFalls) {
        group[0]->ReceiveDamage(BattleFixture::Damage(1e9f));
        Run(0.25);
        if (auto* beam = lasting->CurrentBullet(); beam && beam->endPoint)
          out << "end " << std::lround(beam->endPoint->position().x * 100) << ","
              << std::lround(beam->endPoint->position().y * 100) << "\n";
      }
      Run(family.targetFalls ? 1.5 : 1.75);
      c->HideEntity(unit->Id());
    } else {
      unit->CreateBallistic(battle->ShotContext(int(family.shot), 8, 1), centre,
                            group[0]->HitPointPosition());
      c->HideEntity(unit->Id());
      Run(2);
    }
    out << "units " << c->Units().size() - unitsBefore << "\n";
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows) ++shown[s.logicClass + " " + std::to_string(s.entity)];
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
      if (!m) continue;
      if (m->Id() != ids[i] || !m->Available()) {  // killed: its instance may serve another entity
        out << "m gone\n";
        continue;
      }
      out << "m " << std::lround(Damage(m) * 1000) << " v " << std::lround(Speed(m).x * 100) << ","
          << std::lround(Speed(m).y * 100);
      for (auto& st : Statuses(m))
        out << " " << int(st.tag) << "x" << st.stacks << "@" << std::lround(st.timeLeft * 10);
      out << "\n";
      c->HideEntity(m->Id());
    }
    c->levelBattlingData.dicMonsters.clear();
    for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
    battle->Frames(4);
    return out.str();
  }
};

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheFamiliesChangesWhatTheyDo) {
  for (const FamilyUnderTest& family : Families()) {
    SCOPED_TRACE(family.family);
    int covered = 0;
    for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
      if (row->BuffEquipment() != family.family || kInert.contains(row->Id())) continue;
      SCOPED_TRACE(row->Id());
      std::vector<Data::BuffData*> before;
      Prerequisites(row, before);
      std::vector<Data::BuffData*> after = before;
      after.push_back(row);
      const std::string without = Outcome(family, before);
      const std::string with = Outcome(family, after);
      EXPECT_NE(without, with) << "buff " << row->Id() << " changed nothing:\n" << with;
      ++covered;
    }
    EXPECT_GE(covered, 5) << "the family's buff rows were not found";
  }
}

}  // namespace
}  // namespace Ombrel
