// The weapon families' attribute sets: made for every family at a battle's start, changed by the
// buffs the battle has taken, each set acting only on its own ids.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/weapons/equip_attribute_100.h"
#include "battle/weapons/equip_attribute_101.h"
#include "battle/weapons/equip_attribute_103.h"
#include "battle/weapons/equip_attribute_104.h"
#include "battle/weapons/equip_attribute_105.h"
#include "battle/weapons/equip_attribute_106.h"
#include "battle/weapons/equip_attribute_107.h"
#include "battle/weapons/equip_attribute_108.h"
#include "battle/weapons/equip_attribute_109.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "battle/weapons/equip_attribute_host.h"
#include "framework/log/log.h"
#include "support/combat_rows.h"

namespace Ombrel {
namespace {

// A battle that has taken the buffs given to Take and counts the carriages asked for.
class FakeBattle : public IEquipAttributeHost {
 public:
  // Writes buffValue on both paths: a miss clears it, so a caller that reuses one variable can't
  // go on with the record of an earlier buff.
  bool CheckBuffUseful(int buffId, GainedBuff& buffValue) const override {
    auto it = gained.find(buffId);
    if (it == gained.end()) {
      buffValue = {};
      return false;
    }
    buffValue = {it->second, 1};
    return true;
  }
  // Only records the request. Repeats are kept in order, so a test can check both how many were
  // asked for and by which family.
  void CreateTrainCarriage(int equipId) override { carriages.push_back(equipId); }

  std::map<int, const Data::BuffData*> gained;
  std::vector<int> carriages;
};

class EquipAttributesTest : public ::testing::Test {
 protected:
  // The records have to exist before the sets are made, because CreateEquipAttributes fetches each
  // one through the lookup. The lookup tests count first, since indexing the map with an unknown
  // id would insert a null entry.
  void SetUp() override {
    const std::map<int, std::string> equipValues = {
        {100, "0.5"},   {101, "1.2|0.8"},     {102, "1"},       {103, "1|2.7"},
        {104, "1|3.9"}, {105, "1.5"},         {106, "0.9|0.4"}, {107, "1"},
        {108, "1"},     {109, "1|4|0.5|0.6"}, {110, "1"}};
    for (const auto& [id, values] : equipValues) equips[id] = &rows.Equip(id, values);
    sets = CreateEquipAttributes(
        &battle, [this](int id) { return equips.count(id) ? equips[id] : nullptr; });
  }
  // The battle takes the buff and every set is offered it.
  void Pick(int buffId, const std::string& values, int equip) {
    // The buff must be in gained before it is delivered: a set asks the battle for it and ignores
    // an id the battle denies.
    battle.gained[buffId] = &rows.Buff(buffId, values, equip);
    DeliverBuff(sets, buffId);
  }
  template <class T>
  T& Set() {
    T* set = FindEquipAttribute<T>(sets);
    EXPECT_NE(set, nullptr);
    return *set;
  }

  // Order matters: the sets hold pointers to the battle and to the records, and members are
  // destroyed in reverse order, so sets goes first.
  TestSupport::CombatRows rows;
  std::map<int, const Data::EquipData*> equips;
  FakeBattle battle;
  EquipAttributeMap sets;
};

TEST_F(EquipAttributesTest, EverySetIsMadeInOrderFromItsRecord) {
  std::vector<int> ids;
  for (const auto& [id, set] : sets) {
    ids.push_back(id);
    // Compares pointers: a set refers to the very record the lookup returned.
    EXPECT_EQ(set->equipData, equips[id]);
    EXPECT_EQ(set->levelControl, &battle);
  }
  EXPECT_EQ(ids, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
  EXPECT_FLOAT_EQ(Set<EquipAttribute100>().BulletDamageRate(), 0.5f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute101>().HitDamageRate(), 1.2f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute101>().BoomDamageRate(), 0.8f);
  EXPECT_EQ(Set<EquipAttribute101>().BoomFireDamageRate(), 0);
  EXPECT_EQ(Set<EquipAttribute103>().BulletHitCount, 3);  // 2.7 truncated, plus one
  // Here 3.9 is truncated to 3 with nothing added, unlike the count of 103 above.
  EXPECT_EQ(Set<EquipAttribute104>().RicochetCount, 3);
  EXPECT_EQ(Set<EquipAttribute105>().CenterExtraDamageRate(), 0);
  EXPECT_FLOAT_EQ(Set<EquipAttribute106>().SputteringDamageRate(), 0.4f);
  EXPECT_EQ(Set<EquipAttribute107>().HighEnergyRayRepulseForce(), 0);
  EXPECT_EQ(Set<EquipAttribute109>().TrapDuration, 4);
  EXPECT_EQ(Set<EquipAttribute109>().TrapDamageInterval, 0.5f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute109>().ReduceSpeedRate, 0.6f);
}

// Rates add up before they multiply: 1 + 0.2 + 0.3 = 1.5, and 0.5 * 1.5 = 0.75. Multiplying step
// by step would give 0.5 * 1.2 * 1.3 = 0.78. The second value of 10011 stays out of this rate,
// which would otherwise be 2.
TEST_F(EquipAttributesTest, BuffsAddToTheRateOfTheBase) {
  Pick(10003, "0.2", 100);
  Pick(10011, "0.3|0.5", 100);
  const auto& set = Set<EquipAttribute100>();
  EXPECT_FLOAT_EQ(set.vBulletDamageRate.RateValue, 1.5f);
  EXPECT_FLOAT_EQ(set.BulletDamageRate(), 0.75f);
  EXPECT_FLOAT_EQ(set.vBulletDamageRate.BaseValue, 0.5f);
  EXPECT_FLOAT_EQ(set.SubBulletDamageRate(), 0.75f);
}

TEST_F(EquipAttributesTest, ABuffTheBattleHasNotTakenDoesNothing) {
  // Goes round Pick, so gained stays empty and the battle answers false for both ids.
  DeliverBuff(sets, 10003);
  DeliverBuff(sets, 10100);
  EXPECT_FLOAT_EQ(Set<EquipAttribute100>().BulletDamageRate(), 0.5f);
  EXPECT_TRUE(battle.carriages.empty());
}

TEST_F(EquipAttributesTest, IdsKnownToTwoFamiliesChangeBothOnce) {
  // One delivery reaches both families. A second application would show as 1.5 instead of 1.25.
  Pick(10313, "0.25", 103);
  Pick(10614, "0.5", 104);
  Pick(10808, "0.1|0.2", 108);
  Pick(10809, "0.4", 108);
  EXPECT_FLOAT_EQ(Set<EquipAttribute103>().BulletCDRate, 1.25f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute109>().BulletCDRate, 1.25f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute104>().CDRate, 1.5f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute106>().CDRate, 1.5f);
  // Family 106 takes the second value of 10808 (1 + 0.2), while 108 adds the first to that of
  // 10809 (1 + 0.1 + 0.4).
  EXPECT_FLOAT_EQ(Set<EquipAttribute106>().vBulletDamageRate.RateValue, 1.2f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute108>().vBulletDamageRate.RateValue, 1.5f);
  EXPECT_FLOAT_EQ(Set<EquipAttribute107>().vBulletDamageRate.RateValue, 1.4f);
  // The captain's starting buff reaches every set and none acts on it.
  Pick(10000, "1", 100);
  // Had family 100 acted on the value 1, the count would be 2.
  EXPECT_EQ(Set<EquipAttribute100>().BulletCount, 1);
}

TEST_F(EquipAttributesTest, CarriageBuffsAskForOneCarriagePerStepBelowTheValue) {
  Pick(10100, "0", 101);
  Pick(10101, "2.5|0.1", 101);
  Pick(10616, "2", 106);
  Pick(10901, "0", 109);
  // A fraction still earns a carriage: steps 0, 1 and 2 lie below 2.5. A whole 2 gives just steps
  // 0 and 1. The four entries for 101 come from 10100 and 10101 together, and 10901 adds none.
  EXPECT_EQ(battle.carriages, (std::vector<int>{101, 101, 101, 101, 106, 106}));
  EXPECT_FLOAT_EQ(Set<EquipAttribute101>().vBulletDamageRate.RateValue, 1.1f);
}

TEST_F(EquipAttributesTest, CountsAreTruncatedAndSomeValuesSetRatherThanAdded) {
  Pick(10005, "2", 100);
  Pick(10006, "3.9", 100);
  Pick(10302, "2.9", 103);
  Pick(10912, "1.8", 109);
  Pick(10913, "0.5", 109);
  Pick(10408, "500", 104);
  Pick(10712, "0", 107);
  // Neither rounded up to 4 nor summed to 5.
  EXPECT_EQ(Set<EquipAttribute100>().SubBulletCount, 3);
  EXPECT_EQ(Set<EquipAttribute103>().BulletAreaCount, 2);
  EXPECT_EQ(Set<EquipAttribute109>().BoomIceFreezeDuration, 1);
  EXPECT_TRUE(Set<EquipAttribute109>().BoomIceFreeze);
  // The 0.5 raises the rate applied to the base: 0.6 * 1.5 = 0.9. Added directly it would give
  // 1.1.
  EXPECT_FLOAT_EQ(Set<EquipAttribute109>().ReduceSpeedRate, 0.9f);
  EXPECT_EQ(Set<EquipAttribute104>().ElectricShockArea, 2);
  // The force becomes 1 although the buff's value is 0, so here taking the buff is what counts.
  EXPECT_EQ(Set<EquipAttribute107>().HighEnergyRayRepulseForce(), 1);
}

TEST_F(EquipAttributesTest, ShortTableListsAreLoggedAndReadAsZero) {
  fw::LogCapture capture;
  Pick(10001, "1", 100);  // reads BV[1]
  EXPECT_EQ(Set<EquipAttribute100>().BulletCount, 2);
  // The value that is not there reads as 0, which leaves the rate at 1, while the value that is
  // there still raises the count from 1 to 2.
  EXPECT_FLOAT_EQ(Set<EquipAttribute100>().vBulletDamageRate.RateValue, 1);
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Error, "BuffValue"));

  FakeBattle other;
  auto missing = CreateEquipAttributes(&other, [](int) { return nullptr; });
  // A family without a record still gets its set, so FindEquipAttribute keeps working and the
  // table values read as 0.
  EXPECT_EQ(missing.size(), 11u);
  EXPECT_EQ(FindEquipAttribute<EquipAttribute109>(missing)->TrapDuration, 0);
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Error, "No equipment record '105'"));
}

}  // namespace
}  // namespace Ombrel
