/*
 * Checks the records that carry spawn parameters to battle entities. Create fills a record and
 * ReferencePool::Release gives it back, so whoever creates one must release it and not touch it
 * afterwards. Several tests dirty a record, release it and create the same kind again, so that
 * values left in a recycled object would show. The last test covers the lookup from entity ids to
 * logic class names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_boom.h"
#include "battle/records/entity_data_death_unit.h"
#include "battle/records/entity_data_map_item.h"
#include "battle/records/entity_data_monster.h"
#include "battle/records/entity_data_monster_ballistic_object.h"
#include "battle/records/entity_data_number_words.h"
#include "battle/records/entity_data_shock.h"
#include "battle/records/entity_data_trap.h"
#include "battle/records/entity_data_unit.h"
#include "engine/skeleton/skeleton_data.h"

namespace Ombrel {
namespace {

// Stands in for the battle's controller: records only carry its address.
LevelControl* FakeControl(int n) {
  // Different n give different addresses, non-null from 1 upwards, which is enough for comparing
  // pointers. No object lives there, so a record that followed the pointer would break the test.
  return reinterpret_cast<LevelControl*>(static_cast<uintptr_t>(0x1000 * n));
}

TEST(SpawnRecords, ProjectileStandsAtItsStartWithZeroDepthAndNoTurn) {
  // This record gets a turn and a depth and is released, so the next one would inherit rotation 45
  // or depth 3 if Create did not set them again.
  auto* first = EntityDataBallisticObject::Create(FakeControl(1), nullptr, {1, 1}, {0, 0}, nullptr);
  first->SetRotation(45);
  first->SetPosition({9, 9}, 3);
  fw::ReferencePool::Release(first);

  auto* record =
      EntityDataBallisticObject::Create(FakeControl(2), nullptr, {2.5f, -1}, {4, 5}, nullptr);
  EXPECT_EQ(record->Position(), (eng::Vec2{2.5f, -1}));
  EXPECT_EQ(record->PositionZ(), 0);
  EXPECT_EQ(record->Rotation(), 0);
  // StartPos is kept apart from the position, so the launch point is still known once the
  // projectile has moved.
  EXPECT_EQ(record->StartPos, (eng::Vec2{2.5f, -1}));
  EXPECT_EQ(record->TargetPos, (eng::Vec2{4, 5}));
  EXPECT_EQ(record->LevelControl, FakeControl(2));
  EXPECT_TRUE(EntityData::IsEntityData(record));
  fw::ReferencePool::Release(record);
}

TEST(SpawnRecords, BlastsFromOneHitAreDistinctRecordsSharingOnlyWhatIsPassed) {
  // An empty pointer is enough here, as Create stores the damage without needing it.
  auto damage = std::shared_ptr<DamageContext>();
  auto* a = EntityDataBoom::Create(FakeControl(1), EnumEntity::Boom_101, {1, 2, 0}, 1.5f, damage,
                                   nullptr);
  // Both records are held at the same time, so the pool has to hand out two objects. Changing the
  // radius percent of the first must then leave the second at its default of 1.
  auto* b = EntityDataBoom::Create(FakeControl(1), EnumEntity::Boom_104, {3, 4, 0}, 2.5f, damage,
                                   nullptr);
  ASSERT_NE(a, b);
  a->SetRadiusPercent(3);
  EXPECT_EQ(b->RadiusPercent, 1);
  EXPECT_EQ(b->BoomEntityId, EnumEntity::Boom_104);
  EXPECT_EQ(a->Radius, 1.5f);
  fw::ReferencePool::Release(a);
  fw::ReferencePool::Release(b);
}

TEST(SpawnRecords, ReusedBlastAndTrapStartFromTheirDefaults) {
  auto* boom =
      EntityDataBoom::Create(FakeControl(1), EnumEntity::Boom_100, {}, 1, nullptr, nullptr);
  // The radius percent and the skeleton callback are set after Create, not passed to it, so a
  // reused record has them right only if they are reset.
  boom->SetRadiusPercent(2.5f);
  boom->SetBoomSkeletonController([](eng::SkeletonAnimation*) {});
  fw::ReferencePool::Release(boom);
  auto* boomAgain =
      EntityDataBoom::Create(FakeControl(1), EnumEntity::Boom_100, {}, 1, nullptr, nullptr);
  EXPECT_EQ(boomAgain->RadiusPercent, 1);
  EXPECT_FALSE(boomAgain->BoomSkeletonController);

  // The numbers after the damage pointer are the duration and the damage interval, 4 and 0.5 here,
  // then 6 and 1 for the second trap.
  auto* trap = EntityDataTrap::Create(FakeControl(1), EnumEntity::Trap_105, {}, 1, nullptr, 4, 0.5f,
                                      nullptr);
  trap->SetRadiusPercent(1.7f);
  // A hide trigger that survived reuse would fire the old trap's effect when the new one hides, so
  // it must come back empty.
  trap->SetHideTrigger([](eng::Vec2, LevelControl*, const DamageContextPtr&) {});
  trap->SetTrapSkeletonController([](eng::SkeletonAnimation*) {});
  fw::ReferencePool::Release(trap);
  auto* trapAgain = EntityDataTrap::Create(FakeControl(2), EnumEntity::Trap_109, {1, 1, 2}, 3,
                                           nullptr, 6, 1, nullptr);
  EXPECT_EQ(trapAgain->RadiusPercent, 1);
  EXPECT_FALSE(trapAgain->HideTrigger);
  EXPECT_FALSE(trapAgain->TrapSkeletonController);
  EXPECT_EQ(trapAgain->DurationTime, 6);
  EXPECT_EQ(trapAgain->DamageInterval, 1);
  // The third component of the point becomes the depth, unlike projectiles, whose two-dimensional
  // start gives depth 0.
  EXPECT_EQ(trapAgain->PositionZ(), 2);
  fw::ReferencePool::Release(boomAgain);
  fw::ReferencePool::Release(trapAgain);
}

TEST(SpawnRecords, ReleasedRecordsLetGoOfWhatTheyReferTo) {
  auto skeleton = std::make_shared<eng::SkeletonData>();
  auto* unit = EntityDataUnit::Create(nullptr, {1, 2, 0}, 30, FakeControl(1), nullptr);
  EXPECT_EQ(unit->Rotation(), 30);
  unit->SetUnitSkeletonData(skeleton);
  // One reference is the test's own and the other is the record's.
  EXPECT_EQ(skeleton.use_count(), 2);
  fw::ReferencePool::Release(unit);
  // The reference is dropped on Release and not at the next Create, so an idle pooled record does
  // not keep skeleton data alive.
  EXPECT_EQ(skeleton.use_count(), 1);

  auto* unitAgain = EntityDataUnit::Create(nullptr, {}, 0, FakeControl(1), nullptr);
  EXPECT_EQ(unitAgain->UnitSkeletonData, nullptr);
  fw::ReferencePool::Release(unitAgain);
}

TEST(SpawnRecords, NumberWordsAndCorpsePlaceAtTheirPointWithZeroDepth) {
  // The point has no depth component, so both kinds below are placed from x and y alone.
  auto* words =
      EntityDataNumberWords::Create(FakeControl(1), "123", eng::Color{1, 0, 0, 1}, {3, 4});
  EXPECT_EQ(words->Position(), (eng::Vec2{3, 4}));
  EXPECT_EQ(words->NumberText, "123");
  EXPECT_EQ(words->TextColor, (eng::Color{1, 0, 0, 1}));

  int userData = 7;
  auto* corpse = EntityDataDeathUnit::Create(FakeControl(3), {5, 6}, &userData);
  EXPECT_EQ(corpse->Position(), (eng::Vec2{5, 6}));
  // The pointer passed to Create does not reach UserData, which reads null.
  EXPECT_EQ(corpse->UserData, nullptr);
  EXPECT_EQ(corpse->LevelControl, FakeControl(3));
  fw::ReferencePool::Release(words);
  fw::ReferencePool::Release(corpse);
}

TEST(SpawnRecords, EveryOtherKindIsFilledAfresh) {
  // The three callbacks below add to this count. They hold it by reference, so it has to outlive
  // any call to them.
  int shown = 0;
  auto* shock = EntityDataShock::Create(FakeControl(1), EnumEntity::ElectricShock_104, {1, 2, 3},
                                        {4, 5}, [&] { ++shown; });
  auto* coin =
      EntityDataMapItem::Create({6, 7, 0}, FakeControl(2), [&](EntityMapCoin*) { ++shown; });
  auto* monster = EntityDataMonster::Create(nullptr, {8, 9, 0}, FakeControl(3),
                                            [&](EntityMonsterLogicBase*) { ++shown; });
  auto* shot = EntityDataMonsterBallisticObject::Create(FakeControl(4), nullptr, {1, 1}, {2, 2});
  auto* plain = EntityDataBase::Create({3, 3, 1}, FakeControl(5));
  auto* hero = EntityDataHero::Create({4, 4, 0}, FakeControl(6));
  EXPECT_EQ(shock->ShockEntityId, EnumEntity::ElectricShock_104);
  EXPECT_EQ(shock->TargetV, (eng::Vec2{4, 5}));
  EXPECT_EQ(shock->PositionZ(), 3);
  // Create stores the callbacks without running them, so the count reaches 3 through these direct
  // calls. Null arguments work because the lambdas ignore them.
  shock->HitTrigger();
  coin->OnShowSuccess(nullptr);
  monster->OnShowSuccess(nullptr);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(monster->LevelControl, FakeControl(3));
  EXPECT_EQ(shot->Position(), (eng::Vec2{1, 1}));
  EXPECT_EQ(shot->TargetPos, (eng::Vec2{2, 2}));
  EXPECT_EQ(plain->PositionZ(), 1);
  EXPECT_EQ(hero->LevelControl, FakeControl(6));
  // The records have different types, so the list names their common base; without it the compiler
  // could not deduce one element type.
  for (EntityData* record :
       std::initializer_list<EntityData*>{shock, coin, monster, shot, plain, hero})
    fw::ReferencePool::Release(record);

  // The kinds with a callback are made again with none. A stale one would also refer to a counter
  // that may no longer exist.
  auto* shockAgain =
      EntityDataShock::Create(FakeControl(1), EnumEntity::ElectricShock_104, {}, {}, nullptr);
  auto* coinAgain = EntityDataMapItem::Create({}, FakeControl(2), nullptr);
  auto* monsterAgain = EntityDataMonster::Create(nullptr, {}, FakeControl(3), nullptr);
  EXPECT_FALSE(shockAgain->HitTrigger);
  EXPECT_FALSE(coinAgain->OnShowSuccess);
  EXPECT_FALSE(monsterAgain->OnShowSuccess);
  EXPECT_EQ(shockAgain->PositionZ(), 0);
  for (EntityData* record : std::initializer_list<EntityData*>{shockAgain, coinAgain, monsterAgain})
    fw::ReferencePool::Release(record);
}

TEST(SpawnRecords, LogicClassMapsFallBackToThePlainModels) {
  // One id has a class of its own, while Bullet_107_1 maps to a shared base for continued
  // projectiles.
  EXPECT_EQ(EntityDataBallisticObject::BallisticLogicClassName(EnumEntity::Bullet_102_2),
            "Ombrel.EntityBullet102");
  EXPECT_EQ(EntityDataBallisticObject::BallisticLogicClassName(EnumEntity::Bullet_107_1),
            "Ombrel.EntityContinuedBallisticLogicBase");
  // These ids have no entry of their own, and the lookup answers with the default class instead of
  // an empty name.
  for (EnumEntity missing : {EnumEntity::Bullet_101_2, EnumEntity::Bullet_106_2,
                             EnumEntity::Bullet_110_1, EnumEntity::Bullet_110_2})
    EXPECT_EQ(EntityDataBallisticObject::BallisticLogicClassName(missing),
              EntityDataBallisticObject::kDefaultBallisticLogicClass);
  // Unit ids work the same way: 110 has its own class, and 111 falls back.
  EXPECT_EQ(EntityDataUnit::UnitLogicClassName(110), "Ombrel.EntityUnit110");
  EXPECT_EQ(EntityDataUnit::UnitLogicClassName(111), EntityDataUnit::kDefaultUnitLogicClass);
}

}  // namespace
}  // namespace Ombrel
