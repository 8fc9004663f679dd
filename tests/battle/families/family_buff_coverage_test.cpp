#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_106.h"
#include "battle/kit/weapon_kit.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/random/random_streams.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Buffs that no one could see: stored only, never offered.
const std::set<int> kInert = {10405, 10614};

// One family's scripted attack: its carriage, its shot, where the monsters stand (offsets from
// the view's centre; the shot aims at the first) and what is laid on them before it fires.
struct FamilyScenario {
  int family;
  std::function<EntityUnitLogicBase*(BattleFixture&)> placeUnit;
  EnumEntity shot;
  std::vector<eng::Vec2> monsters;
  std::function<void(const std::vector<StandingMonster*>&)> prepare;
  // Buffs of other families' rows that act on this family too.
  std::vector<int> shared;
  // A health for every monster (0: their own), so that no kill hides what a buff changes.
  float health = 0;
};

template <class Unit>
EntityUnitLogicBase* Place(BattleFixture& battle) {
  return battle.PlaceUnit<Unit>(battle.UnitStats(100), BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}

const std::vector<eng::Vec2> kRowAndFlanks = {{1.5f, 0},   {2.3f, 0},       {3.1f, 0},
                                              {1.5f, 0.5f}, {1.5f, -0.58f}, {-1.5f, 1}};

const FamilyScenario kIceGun{103, &Place<EntityUnit103>, EnumEntity::Bullet_103, kRowAndFlanks,
                             nullptr, {}};
const FamilyScenario kElectricGun{104, &Place<EntityUnit104>, EnumEntity::Bullet_104,
                                  kRowAndFlanks, nullptr, {}};
// The grenade lands on the first; the second stands in its larger blast once widened, the third
// in its field only, the fourth in the way of a spark, the last far off (a bounce's target). The
// first is frozen, for the ice to break.
const FamilyScenario kElectricGrenade{
    106,
    &Place<EntityUnit106>,
    EnumEntity::Bullet_106,
    {{1.5f, 0}, {2.6f, 0}, {1.5f, -1.8f}, {1.5f, 2.5f}, {-1.5f, 1}},
    [](const std::vector<StandingMonster*>& group) {
      group[0]->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, 30));
    },
    {10808},
    1000};

class FamilyBuffCoverageTest : public Testing::WeaponSuite {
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
  // What one attack of the family does to its monsters after the buffs: every monster's damage,
  // statuses and speed, the shows by logic class, the cooldown and the train's length.
  std::string Outcome(const FamilyScenario& scenario, const std::vector<Data::BuffData*>& buffs) {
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
    for (eng::Vec2 p : scenario.monsters) {
      group.push_back(Monster(p));
      ids.push_back(group.back() ? group.back()->Id() : -1);
    }
    for (StandingMonster* m : group) {
      if (!m) return "no monster";
      if (scenario.health > 0) Toughen(m, scenario.health);
    }
    if (scenario.prepare) scenario.prepare(group);
    EntityUnitLogicBase* unit = scenario.placeUnit(*battle);
    std::ostringstream out;
    if (!unit) return "no unit";
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    unit->CreateBallistic(battle->ShotContext(int(scenario.shot), 8, 1), centre,
                          group[0]->HitPointPosition());
    c->HideEntity(unit->Id());
    Run(2);
    out << "units " << c->Units().size() - unitsBefore << "\n";
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows) ++shown[s.logicClass];
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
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
  // Every buff row of the scenarios' families (and the shared rows that act on them), but the
  // inert ones, against its prerequisites alone; the count of rows covered.
  int Cover(const std::vector<const FamilyScenario*>& scenarios) {
    int covered = 0;
    for (const FamilyScenario* scenario : scenarios) {
      for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
        const bool shared = std::ranges::find(scenario->shared, row->Id()) != scenario->shared.end();
        if ((row->BuffEquipment() != scenario->family && !shared) || kInert.contains(row->Id()))
          continue;
        SCOPED_TRACE(testing::Message() << "family " << scenario->family << " buff " << row->Id());
        std::vector<Data::BuffData*> before;
        Prerequisites(row, before);
        std::vector<Data::BuffData*> after = before;
        after.push_back(row);
        const std::string without = Outcome(*scenario, before);
        const std::string with = Outcome(*scenario, after);
        EXPECT_NE(without, with) << "buff " << row->Id() << " changed nothing:\n" << with;
        ++covered;
      }
    }
    return covered;
  }
};

TEST_F(FamilyBuffCoverageTest, EveryBuffOfTheIceAndElectricGunsChangesWhatTheyDo) {
  EXPECT_GE(Cover({&kIceGun, &kElectricGun}), 20);
}

TEST_F(FamilyBuffCoverageTest, EveryBuffOfTheElectricGrenadeChangesWhatItDoes) {
  EXPECT_EQ(Cover({&kElectricGrenade}), 18) << "17 of its own rows but the inert one, and 10808";
}

}  // namespace
}  // namespace Ombrel
