/*
 * Asks the admission rules about one buff at a time and compares the first rule that refuses it,
 * or Admitted, with the expected answer. Each case gets a new Battle in which the buff in question
 * is row 1; its setup may then add other rows, picks or carriage counts. Ask packs this state into
 * a context and hands it to FirstFailedAdmissionRule.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/level/buff_admission.h"
#include "support/combat_rows.h"

namespace Ombrel {
namespace {

using Rule = BuffAdmissionRule;
using TestSupport::BuffRowValues;
using TestSupport::CombatRows;

// The battle around one buff: the player's skill nodes and weapons, the buffs taken and the
// carriages they added.
struct Battle {
  CombatRows rows;
  std::map<int, const Data::BuffData*> table;
  // Node 102 is unlocked and 103 is locked; an id absent here, such as 7, is no node and locks
  // nothing.
  Data::OrderedMap<int, bool> skills{{102, true}, {103, false}};
  // For each weapon, whether it is unlocked and its level: 101 is open at level 3, 102 locked, 103
  // open at level 5. 109 is left out for the case of the missing weapon.
  Data::OrderedMap<int, Data::CurrentEquipInfo> equips{
      {101, {true, 3}}, {102, {false, 1}}, {103, {true, 5}}};
  std::map<int, std::pair<Data::BuffData*, int>> gained;
  int carriageTypes = 0;
  int carriages = 0;

  const Data::BuffData& Add(int id, BuffRowValues v) { return *(table[id] = &rows.BuffRow(id, v)); }
  // The row must have been added before, as at throws for an unknown id.
  void Take(int id, int times) { gained[id] = {const_cast<Data::BuffData*>(table.at(id)), times}; }
  Rule Ask(const Data::BuffData& buff) {
    BuffAdmissionContext c;
    c.captainSkillDic = &skills;
    c.currentEquipInfoDic = &equips;
    c.gainedBuffDic = &gained;
    c.buffCarriageTypeNum = carriageTypes;
    c.buffCarriageNum = carriages;
    // Looks with count first, since operator[] alone would insert a null entry for an id without a
    // row.
    c.getBuff = [this](int id) { return table.count(id) ? table[id] : nullptr; };
    return FirstFailedAdmissionRule(buff, c);
  }
};

// Pairs of cases on either side of a limit pin down the comparisons: weapon 101 at level 3 passes
// UnlockLevel 3 and fails 4, and a replacement on weapon 103 at level 5 takes over at UnlockLevel
// 5 but not at 6. Five kinds or eight carriages already count as full. The last case breaks three
// rules at once to fix which one answers.
TEST(BuffAdmissionTest, EachRulePassesAndFailsInItsTurn) {
  struct Case {
    const char* name;
    BuffRowValues buff;
    std::function<void(Battle&)> setUp;
    Rule expected;
  };
  auto none = [](Battle&) {};
  // Values not named keep the defaults of BuffRowValues, which alone give an admitted buff, so a
  // refusal comes from the named values or the setup.
  const std::vector<Case> cases = {
      {"type 1 is offered", {}, none, Rule::Admitted},
      {"type 2 never", {.type = 2}, none, Rule::NeverOffered},
      {"captain node unlocked", {.unlockLevel = 102}, none, Rule::Admitted},
      {"captain node locked", {.unlockLevel = 103}, none, Rule::CaptainLocked},
      {"captain level not a node", {.unlockLevel = 7}, none, Rule::Admitted},
      {"captain replaced by an unlocked node",
       {.unlockLevel = 7, .replaceBuffId = 50},
       [](Battle& b) { b.Add(50, {.unlockLevel = 102}); },
       Rule::CaptainLocked},
      {"captain replacement still locked",
       {.unlockLevel = 7, .replaceBuffId = 50},
       [](Battle& b) { b.Add(50, {.unlockLevel = 103}); },
       Rule::Admitted},
      {"weapon level equal to UnlockLevel", {.unlockLevel = 3, .equip = 101}, none, Rule::Admitted},
      {"weapon level below UnlockLevel",
       {.unlockLevel = 4, .equip = 101},
       none,
       Rule::WeaponLocked},
      {"weapon locked", {.unlockLevel = 0, .equip = 102}, none, Rule::WeaponLocked},
      {"weapon missing from the player", {.equip = 109}, none, Rule::WeaponLocked},
      {"weapon replaced once its replacement is reached",
       {.unlockLevel = 1, .equip = 101, .replaceBuffId = 60},
       [](Battle& b) { b.Add(60, {.unlockLevel = 5, .equip = 103}); },
       Rule::WeaponLocked},
      {"weapon replacement not reached",
       {.unlockLevel = 1, .equip = 101, .replaceBuffId = 60},
       [](Battle& b) { b.Add(60, {.unlockLevel = 6, .equip = 103}); },
       Rule::Admitted},
      {"four kinds added, a kind buff",
       {.addCarriageType = 1},
       [](Battle& b) { b.carriageTypes = 4; },
       Rule::Admitted},
      {"five kinds added, a kind buff",
       {.addCarriageType = 1},
       [](Battle& b) { b.carriageTypes = 5; },
       Rule::CarriagesFull},
      {"five kinds added, a rate buff", {}, [](Battle& b) { b.carriageTypes = 5; }, Rule::Admitted},
      {"eight carriages added, a kind buff that adds carriages",
       {.addCarriageType = 1, .addCarriageNum = 1},
       [](Battle& b) { b.carriages = 8; },
       Rule::CarriagesFull},
      {"seven carriages added",
       {.addCarriageNum = 1},
       [](Battle& b) { b.carriages = 7; },
       Rule::Admitted},
      {"NumLimit 1 not taken", {.numLimit = 1}, none, Rule::Admitted},
      {"NumLimit 1 taken", {.numLimit = 1}, [](Battle& b) { b.Take(1, 1); }, Rule::NumLimitReached},
      {"NumLimit 2 taken once", {.numLimit = 2}, [](Battle& b) { b.Take(1, 1); }, Rule::Admitted},
      {"PreBuff (70, 2) taken once",
       {.preBuff = "70_2"},
       [](Battle& b) {
         // The condition 70_2 asks for buff 70 twice, so a single pick falls short.
         b.Add(70, {});
         b.Take(70, 1);
       },
       Rule::PreBuffMissing},
      {"PreBuff (70, 2) taken twice",
       {.preBuff = "70_2"},
       [](Battle& b) {
         b.Add(70, {});
         b.Take(70, 2);
       },
       Rule::Admitted},
      {"PreBuff not taken",
       {.preBuff = "70_1"},
       [](Battle& b) { b.Add(70, {}); },
       Rule::PreBuffMissing},
      {"conflict taken",
       {.conflict = "80|81"},
       [](Battle& b) {
         // One taken buff of the list is enough to conflict; 80 has neither a row nor a pick here.
         b.Add(81, {});
         b.Take(81, 1);
       },
       Rule::Conflicting},
      {"conflict not taken", {.conflict = "80|81"}, none, Rule::Admitted},
      {"the first failing rule answers",
       {.type = 2, .unlockLevel = 103, .numLimit = 1},
       [](Battle& b) { b.Take(1, 1); },
       Rule::NeverOffered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    // Row 1 goes in before the setup runs, because some setups take buff 1 themselves.
    const Data::BuffData& buff = b.Add(1, c.buff);
    c.setUp(b);
    EXPECT_EQ(b.Ask(buff), c.expected);
  }
}

}  // namespace
}  // namespace Ombrel
