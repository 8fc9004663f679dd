#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "battle/families/entity_bullet_108.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_108.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/core/transform.h"
#include "engine/random/random_streams.h"
#include "framework/entity/entity.h"
#include "shell/entry/game_entry.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Buffs that no one could see: stored only, never offered.
const std::set<int> kInert = {10405, 10614};

// The families covered, each with its unit and its shot.
struct Family {
  int equipId;
  EnumEntity shot;
};
const Family kFamilies[] = {
    {103, EnumEntity::Bullet_103},
    {104, EnumEntity::Bullet_104},
    {108, EnumEntity::Bullet_108},
};

class BuffCoverageTest : public Testing::WeaponSuite {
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
  EntityUnitLogicBase* PlaceUnit(int equipId) {
    const auto skeleton = BattleFixture::WeaponSkeleton(0.5f, 0.25f);
    switch (equipId) {
      case 103:
        return battle->PlaceUnit<EntityUnit103>(battle->UnitStats(100), skeleton);
      case 104:
        return battle->PlaceUnit<EntityUnit104>(battle->UnitStats(100), skeleton);
      case 108:
        return battle->PlaceUnit<EntityUnit108>(battle->UnitStats(100), skeleton);
      default:
        return nullptr;
    }
  }
  // How the lasting shots in flight look: where each beam of the laser gun ends.
  static std::string Looks() {
    std::ostringstream out;
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities()) {
      auto* beam = e ? dynamic_cast<LaserGunBeam*>(e->Logic()) : nullptr;
      if (!beam || !beam->Available()) continue;
      const eng::Vec2 end = beam->GetEndPointPos();
      out << beam->TypeName() << " end " << std::lround(end.x * 100) << ","
          << std::lround(end.y * 100) << "\n";
    }
    return out.str();
  }
  // What one attack of the family does to a group of monsters after the buffs: every monster's
  // damage, statuses and speed, the shows by logic class, the cooldown and the train's length.
  std::string Outcome(const Family& family, const std::vector<Data::BuffData*>& buffs) {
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
    EntityUnitLogicBase* unit = PlaceUnit(family.equipId);
    std::ostringstream out;
    if (!unit) return "no unit";
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    BallisticContextPtr shot = battle->ShotContext(int(family.shot), 8, 1);
    if (family.equipId == 108) {  // a lasting shot lives and re-hits as its weapon's row says
      const Data::EquipData* row = c->dataEquip->GetEquipData(family.equipId);
      shot->Duration = row->Duration();
      shot->DamageInterval = row->DamageInterval();
      shot->TargetMonsterEntityId = group[0]->Id();
    }
    unit->CreateBallistic(shot, centre, group[0]->HitPointPosition());
    out << "life " << shot->Duration << " speed " << shot->BulletSpeed << "\n";
    c->HideEntity(unit->Id());
    Run(0.1);
    out << Looks();
    // When each monster falls: a kill hides all else a buff did to it.
    std::vector<int> goneAt(group.size(), -1);
    for (int frame = 0; frame < int(1.9 * 64 + 0.5); ++frame) {
      // The laser's end moves on only when its target falls.
      if (family.equipId == 108 && frame == 24 && group[0]->Id() == ids[0])
        group[0]->ReceiveDamage(BattleFixture::Damage(1e9f));
      Run(1.0 / 64);
      if (frame % 16 == 0) out << Looks();
      for (size_t i = 0; i < group.size(); ++i)
        if (goneAt[i] < 0 && group[i] && (group[i]->Id() != ids[i] || !group[i]->Available()))
          goneAt[i] = frame;
    }
    out << "units " << c->Units().size() - unitsBefore << "\n";
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows) ++shown[s.logicClass];
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    for (size_t i = 0; i < group.size(); ++i) {
      StandingMonster* m = group[i];
      if (!m) continue;
      if (m->Id() != ids[i] || !m->Available()) {  // killed: its instance may serve another entity
        out << "m gone at " << goneAt[i] << "\n";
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
    // Lasting shots outlive the run: none may reach into the next one.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (e && dynamic_cast<BallisticLogicShared*>(e->Logic())) c->HideEntity(e->Id());
    battle->Frames(4);
    return out.str();
  }
};

TEST_F(BuffCoverageTest, EveryBuffOfACoveredFamilyChangesWhatItDoes) {
  int covered = 0;
  for (Data::BuffData* row : battle->control()->dataBuff->GetAllBuffData().Values()) {
    const Family* family = nullptr;
    for (const Family& f : kFamilies)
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
    ++covered;
  }
  EXPECT_GE(covered, 20 + 12);
}

}  // namespace
}  // namespace Ombrel
