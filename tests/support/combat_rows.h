#pragma once
// Combat records (monsters, weapons, buffs) made from text rows, for battle tests that need a
// record without loading the data stores. The rows and records live as long as the CombatRows.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/equip_data.h"
#include "data/stores/combat/monster_data.h"
#include "data/tables/dr_buff.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_monster.h"

namespace Ombrel::TestSupport {

struct MonsterRowValues {
  int atk = 5;
  int hp = 20;
  int range = 100;      // hundredths of a world unit
  int moveSpeed = 100;  // hundredths of a world unit a second
  int atkSpeed = 1000;  // milliseconds
  int projectileEntityId = 0;
  int projectileSpeed = 0;
  int exp = 1;
};

class CombatRows {
 public:
  const Data::MonsterData& Monster(int id, const MonsterRowValues& v = {}) {
    const std::string text = std::to_string(id) + "\tc\t1\ticon\tName\tIntro\t" + std::to_string(300000 + id) +
                             "\t" + std::to_string(v.atk) + "\t" + std::to_string(v.projectileEntityId) + "\t" +
                             std::to_string(v.projectileSpeed) + "\t0\t" + std::to_string(v.range) + "\t" +
                             std::to_string(v.hp) + "\t" + std::to_string(v.moveSpeed) + "\t" +
                             std::to_string(v.atkSpeed) + "\t0\t" + std::to_string(v.exp);
    auto& row = Parse<DRMonster>(text);
    return *monsters_.emplace_back(std::make_unique<Data::MonsterData>(&row));
  }

  // equipValues: the family's base values, "|" between them ("0.5|2").
  const Data::EquipData& Equip(int id, const std::string& equipValues) {
    const std::string text = std::to_string(id) +
                             "\tName\tc\tshow\tbattle\ticon\tlock\tdesc\t1\t1\t201000\t0.5\t10\t8\t100\t1500\t0\t0\t0\t0\t0"
                             "\t\t\t\t\t\t\t" +
                             equipValues;
    auto& row = Parse<DREquip>(text);
    return *equips_.emplace_back(std::make_unique<Data::EquipData>(&row));
  }

  // values: the buff's values, "|" between them; equip: the owning family.
  const Data::BuffData& Buff(int id, const std::string& values, int equip) {
    const std::string text = std::to_string(id) + "\tbuff_" + std::to_string(id) + "\tName\tDesc\t1\t1\t" +
                             std::to_string(equip) + "\t10\t" + values + "\t0_0\t0\t9\t0\t0\t0";
    auto& row = Parse<DRBuff>(text);
    return *buffs_.emplace_back(std::make_unique<Data::BuffData>(&row));
  }

 private:
  template <class Row>
  Row& Parse(const std::string& text) {
    auto row = std::make_shared<Row>();
    EXPECT_TRUE(row->ParseDataRow("\t" + text, nullptr)) << text;
    rows_.push_back(row);
    return *row;
  }

  std::deque<std::shared_ptr<void>> rows_;
  std::deque<std::unique_ptr<Data::MonsterData>> monsters_;
  std::deque<std::unique_ptr<Data::EquipData>> equips_;
  std::deque<std::unique_ptr<Data::BuffData>> buffs_;
};

}  // namespace Ombrel::TestSupport
