#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "battle/families/entity_bullet_110.h"
#include "battle/families/entity_unit_101.h"
#include "battle/families/entity_unit_102.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/families/entity_unit_105.h"
#include "battle/families/entity_unit_106.h"
#include "battle/families/entity_unit_107.h"
#include "battle/families/entity_unit_108.h"
#include "battle/families/entity_unit_109.h"
#include "battle/families/entity_unit_110.h"
#include "battle/kit/weapon_kit.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random/random_streams.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/entity/entity.h"
#include "shell/entry/game_entry.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Buffs that no one could see: stored only, never offered, so no attack shows them.
const std::set<int> kInert = {10405, 10614, 10711};

template <class Unit>
EntityUnitLogicBase* PlaceFamilyUnit(BattleFixture& battle) {
  return battle.PlaceUnit<Unit>(battle.UnitStats(100), BattleFixture::WeaponSkeleton(0.5f, 0.25f));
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
// The drone carriage with its weapon's own drone life, re-hit interval and speed.
EntityUnitLogicBase* PlaceDrone(BattleFixture& battle) {
  BattlingUnitPtr stats = battle.UnitStats(100);
  const Data::EquipData* row = battle.control()->dataEquip->GetEquipData(110);
  stats->BallisticEntityId = int(EnumEntity::Bullet_110);
  stats->ProjectileDuration = row->Duration();
  stats->DamageInterval = row->DamageInterval();
  stats->ProjectileSpeed = row->ProjectileSpeed();
  return battle.PlaceUnit<EntityUnit110>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
}

// A row of monsters in the shot's way and a few beside it.
const std::vector<eng::Vec2> kRowAndFlanks = {{1.5f, 0},    {2.3f, 0},      {3.1f, 0},
                                              {1.5f, 0.5f}, {1.5f, -0.58f}, {-1.5f, 1}};

// A family whose every buff row is covered: its equipment id, the shot its carriage fires, whether
// that is a lasting shot (which lives with its carriage, so the carriage stays until the run
// ends), the carriage placed as the fixture's unit, where the monsters stand (offsets from the
// view's centre; the shot aims at the first) and how long the attack may act. A lingering attack
// (blasts, fields, shards) is watched alone: the train is hidden once the buffs' carriages are
// counted, its monsters get a health it never ends (a kill would hide the rest of it), and the
// statuses they carry meanwhile and their slowest walk are seen too, since a field's statuses
// come and go.
struct CoveredFamily {
  int equipId;
  EnumEntity shot;
  bool lasting;
  EntityUnitLogicBase* (*place)(BattleFixture&);
  std::vector<eng::Vec2> group = kRowAndFlanks;
  double seconds = 2;
  bool lingering = false;
  // What is laid on the monsters before the attack (a freeze to break).
  void (*prepare)(const std::vector<StandingMonster*>&) = nullptr;
  // Rows of other families that act on this one too.
  std::vector<int> shared = {};
  // The lasting shot locks on the first monster, which falls a little into the run (a locked
  // beam's end moves on).
  bool targetFalls = false;
};
const CoveredFamily kCoveredFamilies[] = {
    {101, EnumEntity::Bullet_101, false, &PlaceFamilyUnit<EntityUnit101>},
    {102, EnumEntity::Bullet_102, false, &PlaceFamilyUnit<EntityUnit102>},
    {103, EnumEntity::Bullet_103, false, &PlaceFamilyUnit<EntityUnit103>},
    {104, EnumEntity::Bullet_104, false, &PlaceFamilyUnit<EntityUnit104>},
    // The rocket lands on the first: one beside it in the blast, one just past the blast's rim
    // (inside once widened), one just past the field's rim, one on the blast's far side.
    {105,
     EnumEntity::Bullet_105,
     false,
     &PlaceFamilyUnit<EntityUnit105>,
     {{1.5f, 0}, {1.5f, 0.5f}, {2.6f, 0}, {3.7f, 0}, {1.5f, -0.9f}},
     8,
     true},
    // The electric grenade lands on the first, which is frozen: one just past the larger blast's
    // rim (inside once widened), one in its field only, one in the way of a spark, one far off.
    // The laser gun's 10808 acts on it too.
    {106,
     EnumEntity::Bullet_106,
     false,
     &PlaceFamilyUnit<EntityUnit106>,
     {{1.5f, 0}, {2.6f, 0}, {1.5f, -1.8f}, {1.5f, 2.5f}, {-1.5f, 1}},
     3,
     true,
     [](const std::vector<StandingMonster*>& group) {
       group[0]->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, 30));
     },
     {10808}},
    {107,
     EnumEntity::Bullet_107,
     true,
     &PlaceBeam<EntityUnit107, EnumEntity::Bullet_107>,
     kRowAndFlanks,
     2,
     false,
     nullptr,
     {10809}},
    // The laser gun's lock falls, so its end travels on (10810); its 10808 acts on 106 too.
    {108,
     EnumEntity::Bullet_108,
     true,
     &PlaceBeam<EntityUnit108, EnumEntity::Bullet_108>,
     kRowAndFlanks,
     2,
     false,
     nullptr,
     {},
     true},
    // The ice grenade lands on the first: two more inside the field, one of them in the way of a
    // shard, one in the first shard's way beyond the field, one just past the field's rim. The
    // ice gun's 10313 acts on it too.
    {109,
     EnumEntity::Bullet_109,
     false,
     &PlaceFamilyUnit<EntityUnit109>,
     {{1.5f, 0}, {1.5f, 0.55f}, {2.2f, -0.4f}, {1.5f, 1.3f}, {2.6f, 0}},
     6,
     true,
     nullptr,
     {10313}},
    {110, EnumEntity::Bullet_110, true, &PlaceDrone},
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
  // Every shown logic class (with its entity) counted since the last call.
  std::string NewShows() {
    std::map<std::string, int> shown;
    for (auto& [id, s] : shows)
      if (!counted_.contains(id)) ++shown[s.logicClass + " " + std::to_string(s.entity)];
    for (auto& [id, s] : shows) counted_.insert(id);
    std::ostringstream out;
    for (auto& [k, n] : shown) out << k << " " << n << "\n";
    return out.str();
  }
  // How the drones in flight look: scale, skin and second blade.
  static std::string DroneLooks() {
    std::ostringstream out;
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities()) {
      auto* drone = e ? dynamic_cast<EntityBullet110*>(e->Logic()) : nullptr;
      if (!drone || !drone->Available()) continue;
      out << "drone x" << drone->transform().localScale().x;
      if (drone->skeletonAnimation && drone->skeletonAnimation->skeleton() &&
          drone->skeletonAnimation->skeleton()->skin())
        out << " skin " << drone->skeletonAnimation->skeleton()->skin()->name;
      if (drone->subBullet && drone->subBullet->gameObject().activeSelf())
        out << " blade x" << drone->subBullet->localScale().x;
      out << "\n";
    }
    return out.str();
  }
  // Frames while watching, keeping the frame at which each monster of the group fell: a kill
  // hides all else a buff did to it.
  void RunCountingKills(double seconds) {
    for (int frame = 0; frame < int(seconds * 64 + 0.5); ++frame) {
      Run(1.0 / 64);
      ++framesRun_;
      for (size_t i = 0; i < group_.size(); ++i)
        if (goneAt_[i] < 0 && group_[i] && (group_[i]->Id() != ids_[i] || !group_[i]->Available()))
          goneAt_[i] = framesRun_;
    }
  }
  bool Standing(size_t i) const {
    return group_[i] && group_[i]->Id() == ids_[i] && group_[i]->Available();
  }
  // What one attack of the family does to a group of monsters after the buffs: every monster's
  // damage, statuses and speed (or when it fell), the shows by logic class, the cooldown, the
  // lasting shot's life, speed and look, and the train's length; then what the monsters' deaths
  // set off when each is struck dead.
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
    group_.clear();
    ids_.clear();
    for (eng::Vec2 p : family.group) {
      group_.push_back(Monster(p));
      if (group_.back() && family.lingering) Toughen(group_.back(), 1e5f);
      ids_.push_back(group_.back() ? group_.back()->Id() : -1);
    }
    goneAt_.assign(group_.size(), -1);
    framesRun_ = 0;
    if (!group_[0]) return "no monster";
    if (family.prepare) family.prepare(group_);
    EntityUnitLogicBase* unit = family.place(*battle);
    std::ostringstream out;
    if (!unit) return "no unit";
    std::vector<std::map<BuffTag, std::pair<int, long>>> carried;
    std::vector<float> slowest;
    out << "cd " << unit->GetRealizeAttackDuration() << " anim " << unit->GetAttackSpeedRate()
        << "\n";
    if (family.lasting) {
      // A beam stands on the carriage's muzzle: the carriage stands where the others fire from.
      unit->transform().SetPosition(centre);
      auto context = std::make_shared<BallisticContext>(
          unit, *unit->Battling(), BattleFixture::Damage(1), BulletFlyType::Normal,
          family.targetFalls ? group_[0]->Id() : -1, 1);
      unit->CreateBallistic(context, unit->GetBulletStartPos(), group_[0]->HitPointPosition());
      out << "life " << context->Duration << " speed " << context->BulletSpeed << "\n";
      RunCountingKills(0.25);
      if (auto* shot = dynamic_cast<const LastingShotUnit*>(unit)->CurrentBullet())
        out << "size " << shot->transform().localScale().x << "\n";
      out << DroneLooks();
      double left = 1.75;
      if (family.targetFalls) {
        group_[0]->ReceiveDamage(BattleFixture::Damage(1e9f));
        RunCountingKills(0.25);
        left -= 0.25;
        if (auto* beam = dynamic_cast<const LastingShotUnit*>(unit)->CurrentBullet();
            beam && beam->endPoint)
          out << "end " << std::lround(beam->endPoint->position().x * 100) << ","
              << std::lround(beam->endPoint->position().y * 100) << "\n";
      }
      RunCountingKills(left);
      c->HideEntity(unit->Id());
    } else if (family.lingering) {
      unit->CreateBallistic(battle->ShotContext(int(family.shot), 8, 1), centre,
                            group_[0]->HitPointPosition());
      c->HideEntity(unit->Id());
      out << "units " << c->Units().size() - unitsBefore << "\n";
      for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
      carried.assign(group_.size(), {});
      slowest.assign(group_.size(), 1);
      Run(family.seconds, [&] {
        for (size_t i = 0; i < group_.size(); ++i) {
          if (!Standing(i)) continue;
          for (auto& st : Statuses(group_[i])) {
            auto& [stacks, left] = carried[i][st.tag];
            stacks = std::max(stacks, st.stacks);
            left = std::max(left, std::lround(st.timeLeft * 10));
          }
          if (const BattlingMonster* b = group_[i]->Battling())
            slowest[i] = std::min(slowest[i], b->MoveSpeedRate);
        }
      });
    } else {
      unit->CreateBallistic(battle->ShotContext(int(family.shot), 8, 1), centre,
                            group_[0]->HitPointPosition());
      c->HideEntity(unit->Id());
      RunCountingKills(family.seconds);
    }
    if (!family.lingering) out << "units " << c->Units().size() - unitsBefore << "\n";
    out << NewShows();
    for (size_t i = 0; i < group_.size(); ++i) {
      StandingMonster* m = group_[i];
      if (!m) continue;
      if (!Standing(i)) {  // killed: its instance may serve another entity
        out << "m gone at " << goneAt_[i] << "\n";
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
    for (size_t i = 0; i < group_.size(); ++i) {
      if (!Standing(i)) continue;
      DamageContextPtr blow = battle->ShotContext()->DamageContext;
      blow->sourceAtk = BIorF(1e12f);
      group_[i]->ReceiveDamage(blow);
    }
    Run(1);
    out << "after the deaths\n" << NewShows();
    for (size_t i = 0; i < group_.size(); ++i)
      if (Standing(i)) c->HideEntity(group_[i]->Id());
    c->levelBattlingData.dicMonsters.clear();
    for (EntityUnitLogicBase* u : c->Units()) c->HideEntity(u->Id());
    // Lasting shots may outlive the run (a drone lives out its time): none may reach the next.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (e && dynamic_cast<BallisticLogicShared*>(e->Logic())) c->HideEntity(e->Id());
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
  std::vector<StandingMonster*> group_;
  std::vector<int> ids_;
  std::vector<int> goneAt_;
  int framesRun_ = 0;
};

TEST_F(WeaponBuffCoverageTest, EveryBuffOfAStraightShotOrLastingShotFamilyChangesWhatItDoes) {
  const std::set<int> families = {101, 102, 103, 104, 107, 108, 110};
  const auto covered = Cover(families);
  for (int id : families) {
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
