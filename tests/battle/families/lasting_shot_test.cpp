#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/kit/lasting_shot_unit.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "framework/log/log.h"
#include "framework/sound/sound_manager.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;

// A carriage that opens one plain lasting shot per attack, with the laser's looping hum.
class PlainBeamUnit : public LastingShotUnit {
 public:
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override {
    OpenLastingShot(context, startPos, targetPos, EnumSound::Sound_Fire_LaserCannon);
  }
};

// A lasting shot that hides itself from its own movement step on its last frame (a beam whose
// target is gone), after ending itself for its unit.
class VanishingBeam : public EntityContinuedBallisticLogicBase {
 public:
  void UpdateBulletPosAndRot(float elapseSeconds) override {
    if (duration > elapseSeconds) return;
    ReleaseSourceUnit();
    Hide();
  }
};

// Counts the loader's notes of a hide asked for an entity it no longer holds.
class HideRequests {
 public:
  int Of(int serial) const {
    return int(log_.Count(fw::LogLevel::Info,
                          "Can find entity('serial id:" + std::to_string(serial) + "')"));
  }

 private:
  fw::LogCapture log_;
};

class LastingShotTest : public Testing::WeaponSuite {
 protected:
  // A beam carriage of cooldown 1 s whose shots last `duration` seconds.
  PlainBeamUnit* Carriage(float duration = 2) {
    BattlingUnitPtr stats = battle->UnitStats(1);
    stats->BallisticEntityId = int(EnumEntity::Bullet_107_1);
    stats->ProjectileDuration = duration;
    stats->DamageInterval = 0.25f;
    return battle->PlaceUnit<PlainBeamUnit>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  }
  // A shot context fired by the unit, of attack 1, lasting `duration`.
  static BallisticContextPtr Shot(EntityUnitLogicBase* unit, float duration) {
    auto context = std::make_shared<BallisticContext>(
        unit, *unit->Battling(), BattleFixture::Damage(1), BulletFlyType::Normal, -1, 1);
    context->Duration = duration;
    return context;
  }
  // Opens the unit's beam and waits for its show.
  EntityContinuedBallisticLogicBase* Open(PlainBeamUnit* unit, float duration) {
    unit->CreateBallistic(Shot(unit, duration), centre, centre + eng::Vec2{0, 3});
    battle->FramesUntil([&] { return unit->CurrentBullet() != nullptr; }, 8);
    return unit->CurrentBullet();
  }
  static bool Sounding(const std::optional<int>& sid) {
    auto& sound = fw::ModuleRegistry::Get<fw::SoundManager>();
    return sid && (sound.IsLoadingSound(*sid) || sound.GetPlayingAgent(*sid));
  }
  static bool Shown(int serial) { return BattleFixture::IsShownOrLoading(serial); }
};

TEST_F(LastingShotTest, TheCarriageAttacksWhileItsBeamIsOutAndTheHumStopsAtTheEnd) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  EXPECT_FALSE(unit->IsInAttack());
  EXPECT_TRUE(unit->CanStartCDCountdown());
  HideRequests hides;
  EntityContinuedBallisticLogicBase* beam = Open(unit, 1);
  ASSERT_NE(beam, nullptr);
  const int serial = beam->Id();
  const std::optional<int> sid = unit->bulletSoundSid;
  ASSERT_TRUE(sid.has_value());
  battle->Seconds(0.5);
  EXPECT_TRUE(unit->IsInAttack());
  EXPECT_FALSE(unit->CanStartCDCountdown());
  EXPECT_TRUE(Sounding(sid)) << "the hum loops while the beam is out";
  battle->Seconds(0.6);
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(unit->IsInAttack());
  EXPECT_TRUE(unit->CanStartCDCountdown());
  EXPECT_FALSE(unit->bulletSoundSid.has_value());
  EXPECT_FALSE(Sounding(sid));
  EXPECT_EQ(hides.Of(serial), 0) << "the beam was hidden twice";
}

TEST_F(LastingShotTest, APausedBattleSilencesTheHumUntilItResumes) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  EntityContinuedBallisticLogicBase* beam = Open(unit, 1);
  ASSERT_NE(beam, nullptr);
  battle->Seconds(0.25);
  const std::optional<int> before = unit->bulletSoundSid;
  ASSERT_TRUE(Sounding(before));
  battle->control()->Pause();
  battle->Seconds(2);
  EXPECT_FALSE(Sounding(before));
  EXPECT_FALSE(Sounding(unit->bulletSoundSid));
  EXPECT_TRUE(unit->IsInAttack()) << "nothing ends while paused";
  battle->control()->Resume();
  battle->Frames(2);
  EXPECT_TRUE(Sounding(unit->bulletSoundSid));
  battle->Seconds(1);
  EXPECT_FALSE(unit->IsInAttack());
  EXPECT_FALSE(unit->bulletSoundSid.has_value());
}

TEST_F(LastingShotTest, AFallenCarriageEndsItsBeamAndHumAndStartsCooling) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  HideRequests hides;
  EntityContinuedBallisticLogicBase* beam = Open(unit, 3);
  ASSERT_NE(beam, nullptr);
  const int serial = beam->Id();
  const std::optional<int> sid = unit->bulletSoundSid;
  battle->Seconds(0.25);
  ASSERT_TRUE(Sounding(sid));
  unit->ReceiveDamage(BattleFixture::Damage(1000));
  ASSERT_TRUE(unit->InDestroyed);
  battle->Frames(2);
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(Sounding(sid));
  EXPECT_TRUE(unit->CanStartCDCountdown());
  EXPECT_EQ(hides.Of(serial), 0);
}

TEST_F(LastingShotTest, ARayCopiedFromTheBeamEndsWithoutEndingTheBeam) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  EntityContinuedBallisticLogicBase* beam = Open(unit, 2);
  ASSERT_NE(beam, nullptr);
  const int serial = beam->Id();
  // A side ray: a copy of the beam's context, so it names the same unit.
  auto ray = std::make_shared<BallisticContext>(*beam->Context());
  ray->Duration = 0.25f;
  int raySerial = 0;
  ASSERT_NE(battle->ShowShot<EntityContinuedBallisticLogicBase>(
                ray, centre, centre + eng::Vec2{1, 0}, &raySerial),
            nullptr);
  battle->Seconds(0.75);
  EXPECT_FALSE(Shown(raySerial));
  EXPECT_TRUE(Shown(serial)) << "the ray's end hid the beam";
  EXPECT_EQ(unit->CurrentBullet(), beam);
  EXPECT_TRUE(Sounding(unit->bulletSoundSid));
  battle->Seconds(1.5);
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(unit->IsInAttack());
}

TEST_F(LastingShotTest, AStaleBeamOfTheUnitEndsAloneAndLeavesTheNewerOne) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  // A beam of this unit that is not its current one (the unit has opened another since).
  int staleSerial = 0;
  ASSERT_NE(battle->ShowShot<EntityContinuedBallisticLogicBase>(
                Shot(unit, 0.5f), centre, centre + eng::Vec2{0, 3}, &staleSerial),
            nullptr);
  EntityContinuedBallisticLogicBase* newer = Open(unit, 2);
  ASSERT_NE(newer, nullptr);
  const int serial = newer->Id();
  battle->Seconds(1);
  EXPECT_FALSE(Shown(staleSerial));
  EXPECT_TRUE(Shown(serial));
  EXPECT_EQ(unit->CurrentBullet(), newer);
  EXPECT_TRUE(unit->IsInAttack());
}

TEST_F(LastingShotTest, AShotHiddenByItsOwnMovementEndsItsStepThereAndIsHiddenOnce) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  HideRequests hides;
  BallisticContextPtr context = Shot(unit, 0.25f);
  int serial = 0;
  // Shown as the unit's current shot through the unit's own show callback.
  auto* record = EntityDataBallisticObject::Create(
      battle->control(), context, centre, centre + eng::Vec2{0, 3}, [unit](EntityLogicEx* shown) {
        unit->currentBullet = ShownHandle<EntityContinuedBallisticLogicBase>(
            dynamic_cast<EntityContinuedBallisticLogicBase*>(shown));
      });
  ASSERT_NE(battle->Show<VanishingBeam>(int(EnumEntity::Bullet_107_1), record, &serial), nullptr);
  EXPECT_TRUE(unit->IsInAttack());
  battle->Seconds(0.5);
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(unit->IsInAttack());
  EXPECT_EQ(hides.Of(serial), 0);
}

TEST_F(LastingShotTest, AShotObjectShownAgainIsNotTheUnitsBeamAnyMore) {
  PlainBeamUnit* unit = Carriage();
  ASSERT_NE(unit, nullptr);
  EntityContinuedBallisticLogicBase* beam = Open(unit, 0.25f);
  ASSERT_NE(beam, nullptr);
  battle->Seconds(0.5);
  ASSERT_FALSE(unit->IsInAttack());
  // The pooled object comes back for the next shot of that entity; the unit's handle on its old
  // show must not take it for its beam, nor let its end reach the unit.
  auto* again = battle->ShowShot<EntityContinuedBallisticLogicBase>(Shot(unit, 2), centre,
                                                                    centre + eng::Vec2{0, 3});
  ASSERT_NE(again, nullptr);
  if (again != beam) GTEST_SKIP() << "the pool gave a new object";
  EXPECT_EQ(unit->CurrentBullet(), nullptr);
  EXPECT_FALSE(unit->IsInAttack());
  EXPECT_FALSE(unit->IsCurrentBullet(again->Id()));
}

}  // namespace
}  // namespace Ombrel
