#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "battle/families/entity_unit_101.h"
#include "battle/families/entity_unit_102.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_105.h"
#include "battle/families/entity_unit_106.h"
#include "battle/families/entity_unit_109.h"
#include "battle/kit/weapon_kit.h"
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

// A row of monsters in the shot's way and a few beside it.
const std::vector<eng::Vec2> kRowAndFlanks = {{1.5f, 0},    {2.3f, 0},      {3.1f, 0},
                                              {1.5f, 0.5f}, {1.5f, -0.58f}, {-1.5f, 1}};

// A family whose every buff row is covered: its equipment id, the shot its carriage fires, the
// carriage placed as the fixture's unit, where the monsters stand (offsets from the view's
// centre; the shot aims at the first) and how long the attack may act. A lingering attack
// (blasts, fields, shards) is watched alone: the train is hidden once the buffs' carriages are
// counted, its monsters get a health it never ends (a kill would hide the rest of it), and the
// statuses they carry meanwhile and their slowest walk are seen too, since a field's statuses
// come and go.
struct CoveredFamily {
  int equipId;
  EnumEntity shot;
  EntityUnitLogicBase* (*place)(BattleFixture&);
  std::vector<eng::Vec2> group = kRowAndFlanks;
  double seconds = 2;
  bool lingering = false;
  // What is laid on the monsters before the attack (a freeze to break).
  void (*prepare)(const std::vector<StandingMonster*>&) = nullptr;
  // Rows of other families that act on this one too.
  std::vector<int> shared = {};
};
const CoveredFamily kCoveredFamilies[] = {
    {101, EnumEntity::Bullet_101, &PlaceFamilyUnit<EntityUnit101>},
    {102, EnumEntity::Bullet_102, &PlaceFamilyUnit<EntityUnit102>},
    {103, EnumEntity::Bullet_103, &PlaceFamilyUnit<EntityUnit103>},
    {104, EnumEntity::Bullet_104, &PlaceFamilyUnit<EntityUnit104>},
    // The rocket lands on the first: one beside it in the blast, one just past the blast's rim
    // (inside once widened), one just past the field's rim, one on the blast's far side.
    {105,
     EnumEntity::Bullet_105,
     &PlaceFamilyUnit<EntityUnit105>,
     {{1.5f, 0}, {1.5f, 0.5f}, {2.6f, 0}, {3.7f, 0}, {1.5f, -0.9f}},
     8,
     true},
    // The electric grenade lands on the first, which is frozen: one just past the larger blast's
    // rim (inside once widened), one in its field only, one in the way of a spark, one far off.
    // The laser gun's 10808 acts on it too.
    {106,
     EnumEntity::Bullet_106,
     &PlaceFamilyUnit<EntityUnit106>,
     {{1.5f, 0}, {2.6f, 0}, {1.5f, -1.8f}, {1.5f, 2.5f}, {-1.5f, 1}},
     3,
     true,
     [](const std::vector<StandingMonster*>& group) {
       group[0]->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, 30));
     },
     {10808}},
    // The ice grenade lands on the first: two more inside the field, one of them in the way of a
    // shard, one in the first shard's way beyond the field, one just past the field's rim. The
    // ice gun's 10313 acts on it too.
    {109,
     EnumEntity::Bullet_109,
     &PlaceFamilyUnit<EntityUnit109>,
     {{1.5f, 0}, {1.5f, 0.55f}, {2.2f, -0.4f}, {1.5f, 1.3f}, {2.6f, 0}},
     6,
     true,
     nullptr,
     {10313}},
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
    for (eng::Vec2 p : family.group) {
      group.push_back(Monster(p));
      if (group.back() && family.lingering) Toughen(group.back(), 1e5f);
      ids.push_back(group.back() ? group.back()->Id() : -1);
    }
    if (!group[0]) return "no monster";
    auto alive = [&](size_t i) {
      return group[i] && group[i]->Id() == ids[i] && group[i]->Available();
    };
    if (family.prepare) family.prepare(group);
    EntityUnitLogicBase* unit = family.place(*battle);
    std::ostringstream out;
    if (!unit) return "no unit";
    const int entity = int(family.shot);
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    unit->CreateBallistic(battle->ShotContext(entity, 8, 1), centre, group[0]->HitPointPosition());
    c->HideEntity(unit->Id());
    std::vector<std::map<BuffTag, std::pair<int, long>>> carried(group.size());
    std::vector<float> slowest(group.size(), 1);
    if (family.lingering) {
      out << "units " << c->Units().size() - unitsBefore << "\n";
      for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
      Run(family.seconds, [&] {
        for (size_t i = 0; i < group.size(); ++i) {
          if (!alive(i)) continue;
          for (auto& st : Statuses(group[i])) {
            auto& [stacks, left] = carried[i][st.tag];
            stacks = std::max(stacks, st.stacks);
            left = std::max(left, std::lround(st.timeLeft * 10));
          }
          if (const BattlingMonster* b = group[i]->Battling())
            slowest[i] = std::min(slowest[i], b->MoveSpeedRate);
        }
      });
      out << NewShows();
    } else {
      Run(family.seconds);
      out << "units " << c->Units().size() - unitsBefore << "\n" << NewShows();
    }
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
      if (!m) continue;
      if (!alive(i)) {  // killed: its instance may serve another entity
        out << "m gone\n";
        continue;
      }
      out << "m " << std::lround(Damage(m) * 1000) << " v " << std::lround(Speed(m).x * 100) << ","
          << std::lround(Speed(m).y * 100);
      for (auto& st : Statuses(m))
        out << " " << int(st.tag) << "x" << st.stacks << "@" << std::lround(st.timeLeft * 10);
      if (family.lingering) {
        out << " walk " << std::lround(slowest[i] * 100) << " carried";
        for (auto& [tag, seen] : carried[i])
          out << " " << int(tag) << "x" << seen.first << "@" << seen.second;
      }
      out << "\n";
    }
    // Each monster still standing struck dead by a blow of no family.
    for (size_t i = 0; i < group.size(); ++i) {
      if (!alive(i)) continue;
      DamageContextPtr blow = battle->ShotContext()->DamageContext;
      blow->sourceAtk = BIorF(1e12f);
      group[i]->ReceiveDamage(blow);
    }
    Run(1);
    out << "after the deaths\n" << NewShows();
    for (size_t i = 0; i < group.size(); ++i)
      if (alive(i)) c->HideEntity(group[i]->Id());
    c->levelBattlingData.dicMonsters.clear();
    for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
    battle->Frames(4);
    return out.str();
  }

  // Every buff row of the families (their own and the shared ones that act on them too) but the
  // inert ones changes what the family does, against its prerequisites alone; the rows covered
  // per family.
  std::map<int, int> Cover(const std::set<int>& equipIds) {
    std::map<int, int> covered;
    for (const CoveredFamily& family : kCoveredFamilies) {
      if (!equipIds.contains(family.equipId)) continue;
      for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
        const bool shared = std::ranges::find(family.shared, row->Id()) != family.shared.end();
        if ((row->BuffEquipment() != family.equipId && !shared) || kInert.contains(row->Id()))
          continue;
        SCOPED_TRACE(testing::Message() << "family " << family.equipId << " buff " << row->Id());
        std::vector<Data::BuffData*> before;
        Prerequisites(row, before);
        std::vector<Data::BuffData*> after = before;
        after.push_back(row);
        const std::string without = Outcome(family, before);
        const std::string with = Outcome(family, after);
        EXPECT_NE(without, with) << "buff " << row->Id() << " changed nothing:\n" << with;
        ++covered[family.equipId];
      }
    }
    return covered;
  }

 private:
  std::set<int> counted_;
};

TEST_F(WeaponBuffCoverageTest, EveryBuffOfAStraightShotFamilyChangesWhatItDoes) {
  const auto covered = Cover({101, 102, 103, 104});
  for (int id : {101, 102, 103, 104}) {
    auto it = covered.find(id);
    EXPECT_GE(it == covered.end() ? 0 : it->second, 8) << "family " << id << " has too few rows";
  }
}

TEST_F(WeaponBuffCoverageTest, EveryBuffOfAnAreaFamilyChangesWhatItDoes) {
  // Each family's rows but the inert ones, and the other family's row that acts on it.
  EXPECT_EQ(Cover({105, 106, 109}), (std::map<int, int>{{105, 11}, {106, 17 + 1}, {109, 14 + 1}}));
}

}  // namespace
}  // namespace Ombrel
