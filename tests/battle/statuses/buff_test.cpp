/*
 * Checks the Buff status record on its own, with no battle behind it. A test builds a Buff
 * directly, passing its kinds and trigger type, or goes through Buff::Create, which works both out
 * from the tag alone. Callbacks are stored by the setters together with the context they will be
 * given, and the test then plays the battle's part by calling one itself. The level and monster
 * pointers it passes are null, so a callback used here must not touch them.
 */
#include <gtest/gtest.h>

#include "battle/records/damage_context.h"
#include "battle/statuses/buff.h"
#include "framework/log/log.h"

namespace Ombrel {
namespace {

using C = BuffClassification;

TEST(Buff, ANewStatusStartsOnceStackedWithoutTickOrTriggers) {
  Buff slow(BuffTag::SlowDown102, {C::SlowDown}, BuffTriggerType::Forever,
            {{EnumEffectType::MoveSpeedRate, BIorF(-0.5f), EnumEffectCalculateType::Add}}, 2, 1);
  // A new status already counts as one stack, so a limit of 1 leaves no room for another.
  EXPECT_EQ(slow.overlayCount, 1);
  EXPECT_TRUE(slow.hasTimeLimit);
  EXPECT_EQ(slow.duration, 2);
  EXPECT_EQ(slow.intervalTriggerTime, 0);
  EXPECT_EQ(slow.currentTriggerTime, 0);
  EXPECT_EQ(slow.buffSourceType, BuffSourceType::None);
  EXPECT_FALSE(slow.monsterTrigger || slow.monsterKilledTrigger || slow.hitTrigger);
  // ASSERT rather than EXPECT, because a context is read through a few lines below.
  ASSERT_TRUE(slow.triggerDamageContext && slow.killedTriggerDamageContext &&
              slow.hitTriggerDamageContext);
  // Each trigger starts with a context object of its own; sharing one would let a change made for
  // ticks reach hits.
  EXPECT_NE(slow.triggerDamageContext, slow.hitTriggerDamageContext);
  EXPECT_EQ(slow.triggerDamageContext->sourceAtk.f, 0);
  EXPECT_TRUE(slow.ChangesStats());
  EXPECT_FALSE(slow.IsMoveLimit());

  // The trigger type is Forever here as well as above, so it is the duration of 0, not the type,
  // that removes the time limit.
  Buff forever(BuffTag::Stun, {C::Stun}, BuffTriggerType::Forever, {}, 0, 1);
  EXPECT_FALSE(forever.hasTimeLimit);
  EXPECT_FALSE(forever.ChangesStats());
  EXPECT_TRUE(forever.IsMoveLimit());
}

TEST(Buff, TheVisualFollowsTheFirstKindThatHasOne) {
  struct Case {
    std::vector<C> kinds;
    EnumPreferenceEffect visual;
  } cases[] = {
      {{C::Freeze, C::Burn}, EnumPreferenceEffect::Burn},
      {{C::Palsy, C::Stun, C::Freeze}, EnumPreferenceEffect::Freeze},
      {{C::Palsy, C::Stun}, EnumPreferenceEffect::Stun},
      {{C::SlowDown, C::Palsy}, EnumPreferenceEffect::Palsy},
      {{C::SlowDown, C::IceDamage}, EnumPreferenceEffect::None},
      {{}, EnumPreferenceEffect::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Buff(BuffTag::Stun, c.kinds, BuffTriggerType::Forever, {}, 1, 1).buffPreference,
              c.visual);
}

TEST(Buff, StacksStopAtTheLimit) {
  Buff ice(BuffTag::IceDamage103, {C::IceDamage}, BuffTriggerType::Interval, {}, 3, 3);
  // Starts at 1, so the three lays go 2, 3 and then stay at 3.
  for (int lay = 0; lay < 3; ++lay) ice.Overlay(1);
  EXPECT_EQ(ice.overlayCount, 3);
  ice.Overlay(5);
  EXPECT_EQ(ice.overlayCount, 3);
}

TEST(Buff, TriggersKeepTheirOwnContexts) {
  Buff burn(BuffTag::Burn10210, {C::Burn}, BuffTriggerType::Interval, {}, 5, 1);
  auto tick = std::make_shared<DamageContext>();
  int ticks = 0;
  burn.SetIntervalTrigger(
      1, [&ticks](LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&) { ++ticks; },
      tick);
  EXPECT_EQ(burn.intervalTriggerTime, 1);
  // The running time starts at the full interval, not at 0.
  EXPECT_EQ(burn.currentTriggerTime, 1);
  EXPECT_EQ(burn.triggerDamageContext, tick);
  burn.monsterTrigger(nullptr, nullptr, burn.triggerDamageContext);
  EXPECT_EQ(ticks, 1);

  auto killed = std::make_shared<DamageContext>();
  burn.SetKilledTrigger([](LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&) {},
                        killed);
  EXPECT_EQ(burn.killedTriggerDamageContext, killed);
  EXPECT_TRUE(burn.monsterKilledTrigger);
  EXPECT_NE(burn.hitTriggerDamageContext, killed);
}

TEST(Buff, EachTagIsMadeWithItsKindsAndTrigger) {
  struct Case {
    BuffTag tag;
    std::vector<C> kinds;
    BuffTriggerType trigger;
  } cases[] = {
      {BuffTag::Stun, {C::Stun}, BuffTriggerType::Forever},
      {BuffTag::Burn10107, {C::Burn}, BuffTriggerType::Interval},
      {BuffTag::Burn11009, {C::Burn}, BuffTriggerType::Interval},
      {BuffTag::SlowDown109, {C::SlowDown}, BuffTriggerType::Forever},
      {BuffTag::DamageIncrease10806, {}, BuffTriggerType::Forever},
      {BuffTag::Freeze10912, {C::Freeze}, BuffTriggerType::Forever},
      {BuffTag::IceDamage103, {C::IceDamage}, BuffTriggerType::Interval},
      {BuffTag::Palsy106, {C::Palsy}, BuffTriggerType::Forever},
      {BuffTag::HitElectricShock10408, {}, BuffTriggerType::Hit},
  };
  for (const Case& c : cases) {
    BuffPtr buff = Buff::Create(c.tag, {}, 2, 1);
    EXPECT_EQ(buff->buffTag, c.tag);
    EXPECT_EQ(buff->buffClassifications, c.kinds) << static_cast<int>(c.tag);
    EXPECT_EQ(buff->buffTriggerType, c.trigger) << static_cast<int>(c.tag);
  }
  // Walks the raw numbers, so a gap in the range fails too; a tag numbered above
  // HitElectricShock10408 is not reached until the bound is raised.
  for (int tag = 1; tag <= static_cast<int>(BuffTag::HitElectricShock10408); ++tag)
    EXPECT_TRUE(KindOfBuffTag(static_cast<BuffTag>(tag))) << tag;

  fw::LogCapture capture;
  EXPECT_FALSE(KindOfBuffTag(BuffTag::None));
  // Create still returns a buff for None, with no kinds, and reports the problem through the log.
  EXPECT_TRUE(Buff::Create(BuffTag::None, {}, 1, 1)->buffClassifications.empty());
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Error, "never laid"));
}

}  // namespace
}  // namespace Ombrel
