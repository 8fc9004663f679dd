/*
 * Each maker joins its values into one tab-separated line, has Parse turn it into a row, and
 * builds a Data record from a pointer to that row. Row and record are both stored here, and the
 * caller gets a reference to the record. The cells are positional, so a change to a table's
 * columns needs the same change in its maker's line. Asking twice for one id makes two separate
 * records.
 */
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
#include "data/stores/combat/stage_data.h"
#include "data/tables/dr_buff.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_monster.h"
#include "data/tables/dr_stage.h"
#include "data/tables/dr_waves.h"

namespace Ombrel::TestSupport {

// Every column of a buff row (the admission rules read them all).
struct BuffRowValues {
  int type = 1;
  int unlockLevel = 0;
  int equip = 100;
  int weight = 10;
  std::string values = "0";
  std::string preBuff = "0_0";  // "id_count|id_count"
  std::string conflict = "0";   // "id|id"
  int numLimit = 9;
  int replaceBuffId = 0;
  int addCarriageType = 0;
  int addCarriageNum = 0;
};

// A stage row: cells as the Stage table writes them.
struct StageRowValues {
  std::string waveIds = "1";
  std::string reward = "20_20_30_200";
  // Monster(101) writes this same number in its seventh cell (300000 + 101); the elite and boss
  // defaults correspond to ids 201 and 1001.
  std::string monsters = "300101";
  std::string elites = "300201";
  std::string bosses = "301001";
  float difficulty = 1;
};

// Values are whole numbers in small units: moveSpeed 250 is 2.5 world units a second, atkSpeed
// 1500 is 1.5 seconds.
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
    // The cells follow the column order, not the order of the struct, so range comes before hp.
    const std::string text = std::to_string(id) + "\tc\t1\ticon\tName\tIntro\t" +
                             std::to_string(300000 + id) + "\t" + std::to_string(v.atk) + "\t" +
                             std::to_string(v.projectileEntityId) + "\t" +
                             std::to_string(v.projectileSpeed) + "\t0\t" + std::to_string(v.range) +
                             "\t" + std::to_string(v.hp) + "\t" + std::to_string(v.moveSpeed) +
                             "\t" + std::to_string(v.atkSpeed) + "\t0\t" + std::to_string(v.exp);
    auto& row = Parse<DRMonster>(text);
    return *monsters_.emplace_back(std::make_unique<Data::MonsterData>(&row));
  }

  // equipValues: the family's base values, "|" between them ("0.5|2").
  const Data::EquipData& Equip(int id, const std::string& equipValues) {
    // The literals split after "0." join into the single cell 0.5. The seven tabs after the last 0
    // leave six empty cells before equipValues; one tab fewer would shift the values into another
    // column.
    const std::string text = std::to_string(id) +
                             "\tName\tc\tshow\tbattle\ticon\tlock\tdesc\t1\t1\t201000\t0."
                             "5\t10\t8\t100\t1500\t0\t0\t0\t0\t0"
                             "\t\t\t\t\t\t\t" +
                             equipValues;
    auto& row = Parse<DREquip>(text);
    return *equips_.emplace_back(std::make_unique<Data::EquipData>(&row));
  }

  // values: the buff's values, "|" between them; equip: the owning family.
  const Data::BuffData& Buff(int id, const std::string& values, int equip) {
    // Same fifteen columns as BuffRow with most of them fixed; the unlock level is 1 here, while
    // BuffRowValues defaults to 0.
    const std::string text = std::to_string(id) + "\tbuff_" + std::to_string(id) +
                             "\tName\tDesc\t1\t1\t" + std::to_string(equip) + "\t10\t" + values +
                             "\t0_0\t0\t9\t0\t0\t0";
    auto& row = Parse<DRBuff>(text);
    return *buffs_.emplace_back(std::make_unique<Data::BuffData>(&row));
  }

  const Data::BuffData& BuffRow(int id, const BuffRowValues& v) {
    const std::string text =
        std::to_string(id) + "\tbuff_" + std::to_string(id) + "\tName\tDesc\t" +
        std::to_string(v.type) + "\t" + std::to_string(v.unlockLevel) + "\t" +
        std::to_string(v.equip) + "\t" + std::to_string(v.weight) + "\t" + v.values + "\t" +
        v.preBuff + "\t" + v.conflict + "\t" + std::to_string(v.numLimit) + "\t" +
        std::to_string(v.replaceBuffId) + "\t" + std::to_string(v.addCarriageType) + "\t" +
        std::to_string(v.addCarriageNum);
    auto& row = Parse<DRBuff>(text);
    return *buffs_.emplace_back(std::make_unique<Data::BuffData>(&row));
  }

  const Data::StageData& Stage(int id, const StageRowValues& v = {}) {
    const std::string text = std::to_string(id) + "\t1\t" + v.waveIds + "\tName\tcomment\t" +
                             v.reward + "\tBattleBg_1\tstage_1\t" + v.monsters + "\t" + v.elites +
                             "\t" + v.bosses + "\t" + std::to_string(v.difficulty);
    auto& row = Parse<DRStage>(text);
    return *stages_.emplace_back(std::make_unique<Data::StageData>(&row));
  }

  // spawnConfig: "position_count|position_count", as the Waves table writes it.
  const Data::WavesData& Wave(int id, const std::string& spawnConfig, float difficulty = 1) {
    // std::to_string writes six decimals, so a difficulty of 1 becomes "1.000000" and digits past
    // the sixth are lost.
    auto& row =
        Parse<DRWaves>(std::to_string(id) + "\t" + spawnConfig + "\t" + std::to_string(difficulty));
    return *waves_.emplace_back(std::make_unique<Data::WavesData>(&row));
  }

 private:
  template <class Row>
  Row& Parse(const std::string& text) {
    auto row = std::make_shared<Row>();
    // The added tab puts an empty cell before the id. EXPECT_TRUE marks the test failed but does
    // not stop it, so a row that did not parse is still stored and returned.
    EXPECT_TRUE(row->ParseDataRow("\t" + text, nullptr)) << text;
    rows_.push_back(row);
    return *row;
  }

  // Declared first so that it is destroyed last, after the records built on its rows.
  // shared_ptr<void> lets one deque hold every row class and still run the right destructor.
  std::deque<std::shared_ptr<void>> rows_;
  std::deque<std::unique_ptr<Data::MonsterData>> monsters_;
  std::deque<std::unique_ptr<Data::EquipData>> equips_;
  std::deque<std::unique_ptr<Data::BuffData>> buffs_;
  std::deque<std::unique_ptr<Data::StageData>> stages_;
  std::deque<std::unique_ptr<Data::WavesData>> waves_;
};

}  // namespace Ombrel::TestSupport
