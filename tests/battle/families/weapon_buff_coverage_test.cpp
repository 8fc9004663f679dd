#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "battle/families/entity_unit_101.h"
#include "battle/families/entity_unit_102.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_105.h"
#include "battle/families/entity_unit_106.h"
#include "battle/families/entity_unit_107.h"
#include "battle/families/entity_unit_108.h"
#include "battle/families/entity_unit_109.h"
#include "battle/kit/lasting_shot_unit.h"
#include "battle/kit/weapon_kit.h"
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

// How one family's attack is watched: its carriage, its shot, where the monsters stand (the
// first is aimed at) and for how long its shots, blasts and fields may act. An isolated scene
// hides the train once the buffs' carriages are counted, so that only the one shot acts, and its
// monsters never die (a kill would hide what the rest of the attack does).
struct FamilyScene {
  int family;
  std::function<EntityUnitLogicBase*(BattleFixture&)> place;
  EnumEntity shot;
  std::vector<eng::Vec2> group;
  double seconds;
  bool isolated = false;
  // What is laid on the monsters before the attack (a freeze to break).
  std::function<void(const std::vector<StandingMonster*>&)> prepare = nullptr;
  // A lasting shot lives with its carriage, so that carriage stays until the run ends; with
  // targetFalls its first target falls a little into the run (a locked beam's end moves on).
  bool lasting = false;
  bool targetFalls = false;
};

template <class Unit>
std::function<EntityUnitLogicBase*(BattleFixture&)> Placer() {
  return [](BattleFixture& b) -> EntityUnitLogicBase* {
    return b.PlaceUnit<Unit>(b.UnitStats(100), BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  };
}

// A beam carriage with its own beam, duration and damage interval.
template <class Unit, EnumEntity beam>
EntityUnitLogicBase* PlaceBeam(BattleFixture& battle) {
  BattlingUnitPtr stats = battle.UnitStats(100);
  stats->BallisticEntityId = int(beam);
  stats->ProjectileDuration = 1.5f;
  stats->DamageInterval = 0.2f;
  return battle.PlaceUnit<Unit>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}

const FamilyScene& Scene(int family) {
  static const std::vector<eng::Vec2> guns = {{1.5f, 0},    {2.3f, 0},      {3.1f, 0},
                                              {1.5f, 0.5f}, {1.5f, -0.58f}, {-1.5f, 1}};
  static const std::vector<FamilyScene> scenes = {
      {101, Placer<EntityUnit101>(), EnumEntity::Bullet_101, guns, 2},
      {102, Placer<EntityUnit102>(), EnumEntity::Bullet_102, guns, 2},
      {103, Placer<EntityUnit103>(), EnumEntity::Bullet_103, guns, 2},
      {104, Placer<EntityUnit104>(), EnumEntity::Bullet_104, guns, 2},
      // The rocket lands on the first: one beside it in the blast, one just past the blast's
      // rim (inside once widened), one just past the field's rim, one on the blast's far side.
      {105,
       Placer<EntityUnit105>(),
       EnumEntity::Bullet_105,
       {{1.5f, 0}, {1.5f, 0.5f}, {2.6f, 0}, {3.7f, 0}, {1.5f, -0.9f}},
       8,
       true},
      // The electric grenade lands on the first, which is frozen: one just past the larger
      // blast's rim (inside once widened), one in its field only, one in the way of a spark, one
      // far off.
      {106,
       Placer<EntityUnit106>(),
       EnumEntity::Bullet_106,
       {{1.5f, 0}, {2.6f, 0}, {1.5f, -1.8f}, {1.5f, 2.5f}, {-1.5f, 1}},
       3,
       true,
       [](const std::vector<StandingMonster*>& group) {
         group[0]->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, 30));
       }},
      // The grenade lands on the first: two more inside the field, one of them in the way of a
      // shard, one in the first shard's way beyond the field, one just past the field's rim.
      {109,
       Placer<EntityUnit109>(),
       EnumEntity::Bullet_109,
       {{1.5f, 0}, {1.5f, 0.55f}, {2.2f, -0.4f}, {1.5f, 1.3f}, {2.6f, 0}},
       6,
       true},
      {107, &PlaceBeam<EntityUnit107, EnumEntity::Bullet_107>, EnumEntity::Bullet_107, guns, 2,
       false, nullptr, true},
      {108, &PlaceBeam<EntityUnit108, EnumEntity::Bullet_108>, EnumEntity::Bullet_108, guns, 2,
       true, nullptr, true, true},
  };
  for (const FamilyScene& s : scenes)
    if (s.family == family) return s;
  ADD_FAILURE() << "no scene for family " << family;
  return scenes.front();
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
  // Every shown logic class (and entity) counted since the last call.
  std::string NewShows() {
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows)
      if (!counted_.contains(id)) ++shown[s.logicClass + " " + std::to_string(s.entity)];
    for (auto& [id, s] : shows) counted_.insert(id);
    std::ostringstream out;
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    return out.str();
  }
  // What one attack of the family does to its group of monsters after the buffs: every monster's
  // damage and speed at the end, the statuses it carried meanwhile (tag, stacks, the most time
  // left) and its slowest walking rate, the shows by logic class, the cooldown and the train's
  // length; then what the monsters' deaths set off when each is struck dead.
  std::string Outcome(const FamilyScene& scene, const std::vector<Data::BuffData*>& buffs) {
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
    std::map<int, float> full;
    for (eng::Vec2 p : scene.group) {
      StandingMonster* m = Monster(p);
      if (m && scene.isolated) m->maxHealth = m->health = BIorF(1e5f);
      if (m) full[m->Id()] = m->HealthValue();
      group.push_back(m);
      ids.push_back(m ? m->Id() : -1);
    }
    if (!group[0]) return "no monster";
    if (scene.prepare) scene.prepare(group);
    EntityUnitLogicBase* unit = scene.place(*battle);
    std::ostringstream out;
    if (!unit) return "no unit";
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    if (scene.lasting) {
      // The beam stands on the carriage's muzzle: the carriage stands where the others fire from.
      unit->transform().SetPosition(centre);
      auto context =
          std::make_shared<BallisticContext>(unit, *unit->Battling(), BattleFixture::Damage(1),
                                             BulletFlyType::Normal, group[0]->Id(), 1);
      unit->CreateBallistic(context, unit->GetBulletStartPos(), group[0]->HitPointPosition());
    } else {
      unit->CreateBallistic(battle->ShotContext(int(scene.shot), 8, 1), centre,
                            group[0]->HitPointPosition());
    }
    out << "units " << c->Units().size() - unitsBefore << "\n";
    if (!scene.lasting) c->HideEntity(unit->Id());
    if (scene.isolated)
      for (EntityUnitLogicBase* u : c->Units())
        if (u != unit || !scene.lasting) c->HideEntity(u->Id());
    std::vector<std::map<BuffTag, std::pair<int, long>>> carried(group.size());
    std::vector<float> slowest(group.size(), 1);
    auto alive = [&](size_t i) {
      return group[i] && group[i]->Id() == ids[i] && group[i]->Available();
    };
    const auto* lasting = dynamic_cast<const LastingShotUnit*>(unit);
    double left = scene.seconds;
    if (lasting) {
      Run(0.25);
      left -= 0.25;
      if (auto* beam = lasting->CurrentBullet())
        out << "size " << beam->transform().localScale().x << "\n";
      if (scene.targetFalls) {
        group[0]->ReceiveDamage(BattleFixture::Damage(1e9f));
        Run(0.25);
        left -= 0.25;
        if (auto* beam = lasting->CurrentBullet(); beam && beam->endPoint)
          out << "end " << std::lround(beam->endPoint->position().x * 100) << ","
              << std::lround(beam->endPoint->position().y * 100) << "\n";
      }
    }
    Run(left, [&] {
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
    if (lasting) c->HideEntity(unit->Id());
    out << NewShows();
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
      if (!m) continue;
      if (!alive(i)) {  // killed: its instance may serve another entity
        out << "m gone\n";
        continue;
      }
      out << "m " << std::lround((full.at(m->Id()) - m->HealthValue()) * 1000) << " v "
          << std::lround(Speed(m).x * 100) << "," << std::lround(Speed(m).y * 100) << " walk "
          << std::lround(slowest[i] * 100);
      for (auto& [tag, seen] : carried[i])
        out << " " << int(tag) << "x" << seen.first << "@" << seen.second;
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

  // Every buff row of the families, against its prerequisites alone, changes what an attack
  // does; the number of rows covered.
  int Cover(const std::set<int>& families) {
    int covered = 0;
    for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
      const int family = row->BuffEquipment();
      if (!families.contains(family) || kInert.contains(row->Id())) continue;
      SCOPED_TRACE(row->Id());
      std::vector<Data::BuffData*> before;
      Prerequisites(row, before);
      std::vector<Data::BuffData*> after = before;
      after.push_back(row);
      const std::string without = Outcome(Scene(family), before);
      const std::string with = Outcome(Scene(family), after);
      EXPECT_NE(without, with) << "buff " << row->Id() << " changed nothing:\n" << with;
      ++covered;
    }
    return covered;
  }

 private:
  std::set<int> counted_;
};

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheHowitzerAndOilBarrelChangesWhatTheyDo) {
  EXPECT_GE(Cover({101, 102}), 16);
}

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheIceAndElectricGunsChangesWhatTheyDo) {
  EXPECT_GE(Cover({103, 104}), 20);
}

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheRocketLauncherAndIceGrenadeChangesWhatTheyDo) {
  EXPECT_GE(Cover({105, 109}), 24);
}

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheLaserCannonAndLaserGunChangesWhatTheyDo) {
  EXPECT_GE(Cover({107, 108}), 24) << "their rows but the inert 10711";
}

TEST_F(WeaponBuffCoverageTest, EveryBuffOfTheElectricGrenadeChangesWhatItDoes) {
  EXPECT_EQ(Cover({106}), 17) << "its rows but the inert 10614";
}

// A row of one family that also acts on another is seen there too.
TEST_F(WeaponBuffCoverageTest, TheSharedBuffsChangeWhatTheirSecondFamilyDoes) {
  struct Shared {
    int buff;
    int family;
  };
  for (Shared shared : {Shared{10313, 109}, Shared{10808, 106}, Shared{10809, 107}}) {
    SCOPED_TRACE(shared.buff);
    Data::BuffData* row = battle->control()->dataBuff->GetBuffData(shared.buff);
    ASSERT_NE(row, nullptr);
    std::vector<Data::BuffData*> before;
    Prerequisites(row, before);
    std::vector<Data::BuffData*> after = before;
    after.push_back(row);
    EXPECT_NE(Outcome(Scene(shared.family), before), Outcome(Scene(shared.family), after));
  }
}

}  // namespace
}  // namespace Ombrel
