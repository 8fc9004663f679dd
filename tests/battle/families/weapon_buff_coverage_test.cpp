#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "battle/families/entity_unit_101.h"
#include "battle/families/entity_unit_102.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/random/random_streams.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Buffs that no one could see: stored only, never offered (the electric gun's split and one
// other family's), so no attack shows them.
const std::set<int> kInert = {10405, 10614};

template <class Unit>
EntityUnitLogicBase* PlaceFamilyUnit(BattleFixture& battle) {
  return battle.PlaceUnit<Unit>(battle.UnitStats(100), BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}

// A family whose every buff row is covered: its equipment id, the shot its carriage fires and
// the carriage placed as the fixture's unit.
struct CoveredFamily {
  int equipId;
  EnumEntity shot;
  EntityUnitLogicBase* (*place)(BattleFixture&);
};
const CoveredFamily kCoveredFamilies[] = {
    {101, EnumEntity::Bullet_101, &PlaceFamilyUnit<EntityUnit101>},
    {102, EnumEntity::Bullet_102, &PlaceFamilyUnit<EntityUnit102>},
    {103, EnumEntity::Bullet_103, &PlaceFamilyUnit<EntityUnit103>},
    {104, EnumEntity::Bullet_104, &PlaceFamilyUnit<EntityUnit104>},
};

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
  // Every shown logic class counted since the last call.
  std::string NewShows() {
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows)
      if (!counted_.contains(id)) ++shown[s.logicClass];
    for (auto& [id, s] : shows) counted_.insert(id);
    std::ostringstream out;
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    return out.str();
  }
  // What one attack of the family does to a group of monsters after the buffs: every monster's
  // damage, statuses and speed, the shows by logic class, the cooldown and the train's length;
  // then what the monsters' deaths set off when each is struck dead.
  std::string Outcome(const CoveredFamily& family, const std::vector<Data::BuffData*>& buffs) {
    LevelControl* c = battle->control();
    eng::RandomStreams::SetMasterSeed(BattleFixture::kSeed);
    c->CurrentEquipsAttribute = CreateEquipAttributes(
        c, [c](int id) -> const Data::EquipData* { return c->dataEquip->GetEquipData(id); });
    c->levelBattlingData.gainedBuffDic.clear();
    const size_t unitsBefore = c->Units().size();
    for (Data::BuffData* b : buffs) c->FinishSelectBuff({b});
    shows.clear();
    counted_.clear();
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
    const int entity = int(family.shot);
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    unit->CreateBallistic(battle->ShotContext(entity, 8, 1), centre, group[0]->HitPointPosition());
    c->HideEntity(unit->Id());
    Run(2);
    out << "units " << c->Units().size() - unitsBefore << "\n" << NewShows();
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
    }
    // Each monster still standing struck dead by a blow of no family.
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
      if (!m || m->Id() != ids[i] || !m->Available()) continue;
      DamageContextPtr blow = battle->ShotContext()->DamageContext;
      blow->sourceAtk = BIorF(1e12f);
      m->ReceiveDamage(blow);
    }
    Run(1);
    out << "after the deaths\n" << NewShows();
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i] && group[i]->Id() == ids[i] && group[i]->Available())
        c->HideEntity(group[i]->Id());
    c->levelBattlingData.dicMonsters.clear();
    for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
    battle->Frames(4);
    return out.str();
  }

 private:
  std::set<int> counted_;
};

TEST_F(WeaponBuffCoverageTest, EveryBuffOfACoveredFamilyChangesWhatItDoes) {
  std::map<int, int> covered;
  for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
    const CoveredFamily* family = nullptr;
    for (const CoveredFamily& f : kCoveredFamilies)
      if (f.equipId == row->BuffEquipment()) family = &f;
    if (!family || kInert.contains(row->Id())) continue;
    SCOPED_TRACE(row->Id());
    std::vector<Data::BuffData*> before;
    Prerequisites(row, before);
    std::vector<Data::BuffData*> after = before;
    after.push_back(row);
    const std::string without = Outcome(*family, before);
    const std::string with = Outcome(*family, after);
    EXPECT_NE(without, with) << "buff " << row->Id() << " changed nothing:\n" << with;
    ++covered[family->equipId];
  }
  for (const CoveredFamily& f : kCoveredFamilies)
    EXPECT_GE(covered[f.equipId], 8) << "family " << f.equipId << " has too few buff rows";
}

}  // namespace
}  // namespace Ombrel
