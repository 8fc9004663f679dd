#pragma once
// The player store over small in-memory tables (four weapon families, five levels each, five
// stages, a six-node skill tree) with its save file in a fresh user data folder per test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../stores/store_fixture.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/combat_stores.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/data_level.h"
#include "framework/event/event_pool.h"
#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "support/temp_dir.h"

namespace Ombrel::Data {

class PlayerFixture : public StoreFixture {
 protected:
  void Begin() override {
    StoreFixture::Begin();
    RegisterCombatStores();
    fw::Paths::SetUserDataDir(dir);
    ServeTables();
  }
  void End() override {
    fw::Paths::SetUserDataDir("");
    tempDir.Clear();
    StoreFixture::End();
  }

  // Equip row: Id, Name, comment, ShowSkeleton, BattleSkeleton, Icon, LockImg, Desc,
  // UnlockCondition, SortingOrder, BallisticEntityId, CD, Atk, Range, Hp, ProjectileSpeed,
  // ProjectileRotation, Duration, DamageInterval, AttackType, UnlockBuffLevel, 5 descriptions,
  // EquipSFX, EquipValues.
  static std::string EquipRow(int id, int unlockCondition, float cd, int atk, int hp) {
    return std::to_string(id) + "\tE\tc\ts\tb\ti\tl\td\t" + std::to_string(unlockCondition) +
           "\t0\t0\t" + std::to_string(cd) + "\t" + std::to_string(atk) + "\t0\t" +
           std::to_string(hp) + "\t0\t0\t0\t0\t0\t1\td1\td2\td3\td4\td5\tsfx\t1";
  }
  // Level L of family f costs 100 L coins and gives Atk 10 f + L, CD L / 10, Hp 100 L.
  void ServeTables() {
    Table("Equip", {EquipRow(100, 1, 0.5f, 50, 1000), EquipRow(101, 1, 1, 0, 0),
                    EquipRow(102, 1, 1, 0, 0), EquipRow(103, 3, 1, 0, 0)});
    ServeLevels({{101, 5}, {102, 5}, {103, 5}});
    std::vector<std::string> stages;
    for (int s = 1; s <= 5; ++s)
      stages.push_back(std::to_string(s) + "\t1\t1\tS\tc\t1_2_3_4\tm\ti\t1\t1\t1\t1");
    Table("Stage", stages);
    Table("Waves", {"1\t0_1\t1"});
    // Id, comment, Name, Icon, LockIcon, Desc, Type (1 value, 2 function), EffectType, Value.
    Table("CaptainSkill",
          {"1\tc\tn\ti\tl\td\t1\tAttackRate\t10", "2\tc\tn\ti\tl\td\t1\tCriticalChance\t5",
           "3\tc\tn\ti\tl\td\t1\tHP\t20", "4\tc\tn\ti\tl\td\t2\tAttackSpeedRate\t50",
           "5\tc\tn\ti\tl\td\t1\tAttackSpeedRate\t25", "6\tc\tn\ti\tl\td\t1\tCriticalDamage\t50"});
    // Id, Type (captain skill), RowIdx, ColumnIdx, PreSkills, UnlockCost.
    Table("CaptainSkillTree",
          {"102\t1\t1\t1\t0\t100", "103\t2\t2\t1\t102\t200", "104\t2\t2\t2\t0\t50",
           "105\t3\t3\t1\t103,104\t300", "106\t4\t3\t2\t0\t0", "107\t5\t3\t3\t0\t0"});
    Table("Buff", {"1\ti\tn\td\t1\t0\t100\t1\t1\t0_0\t0\t1\t0\t0\t0"});
  }

  // Levels 1 to top of each family.
  void ServeLevels(const std::vector<std::pair<int, int>>& topByFamily) {
    std::vector<std::string> levels;
    int id = 1;
    for (auto [family, top] : topByFamily)
      for (int level = 1; level <= top; ++level)
        levels.push_back(std::to_string(id++) + "\tc\t" + std::to_string(family) + "\t" +
                         std::to_string(level) + "\t" + std::to_string(100 * level) + "\t" +
                         std::to_string(level / 10.0f) + "\t" +
                         std::to_string(10 * family + level) + "\t" + std::to_string(100 * level));
    Table("EquipLevel", levels);
  }

  // Registers the stores, loads them (reading the save) and, when asked, completes the record.
  DataPlayer& Start(bool initPlayerData = true) {
    Add<DataEquip>();
    Add<DataEquipLevel>();
    Add<DataLevel>();
    Add<DataCaptainSkill>();
    Add<DataCaptainSkillTree>();
    Add<DataBuff>();
    DataPlayer& player = Add<DataPlayer>();
    Manager().InitAllData();
    Manager().PreLoadAllData();
    Pump();
    Manager().LoadAllData();
    if (initPlayerData) player.InitPlayerData();
    return player;
  }

  std::string SavePath() const { return dir + "/player.es3"; }
  std::string ReadSave() const { return fw::FileIO::ReadAll(SavePath()).value_or("<missing>"); }
  void WriteSave(const std::string& bytes) const {
    ASSERT_TRUE(fw::FileIO::WriteAtomically(SavePath(), bytes));
  }
  // The saved record, parsed.
  nlohmann::ordered_json SavedUserData() const {
    auto j = nlohmann::ordered_json::parse(ReadSave(), nullptr, false);
    if (j.is_discarded() || !j.contains("userData")) return nullptr;
    return j["userData"];
  }

  // Calls onEvent(sender, args) for every event of type Args that the pool delivers.
  template <class Args, class F>
  void OnEvent(F onEvent) {
    fw::ModuleRegistry::Get<fw::EventPool>().Subscribe(
        Args::EventId,
        fw::EventHandler::Keyed(this, Args::EventId, [onEvent](void* sender, fw::GameEventArgs& e) {
          onEvent(sender, static_cast<Args&>(e));
        }));
  }
  static void Deliver() { fw::ModuleRegistry::Get<fw::EventPool>().Update(0, 0); }

  TempDir tempDir{"ombrel_player"};
  std::string dir = tempDir.string();  // the player's data folder
};

}  // namespace Ombrel::Data
