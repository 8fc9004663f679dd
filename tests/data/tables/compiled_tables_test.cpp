// Every compiled table of the build: it loads through the binary parser, its ids are unique,
// every id reference resolves, every asset it names is a file of ours, and the catalogue holds
// what the game's code expects. Failures name the table, the row and the column.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_buff.h"
#include "data/tables/dr_captain_skill_tree.h"
#include "data/tables/dr_entity.h"
#include "data/tables/dr_entity_group.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_equip_level.h"
#include "data/tables/dr_item.h"
#include "data/tables/dr_item_group.h"
#include "data/tables/dr_monster.h"
#include "data/tables/dr_scene.h"
#include "data/tables/dr_sound.h"
#include "data/tables/dr_sound_group.h"
#include "data/tables/dr_sound_play_param.h"
#include "data/tables/dr_stage.h"
#include "data/tables/dr_ui_form.h"
#include "data/tables/dr_unit.h"
#include "data/tables/dr_waves.h"
#include "data/tables/row_classes.h"
#include "data/tables/text_cells.h"
#include "framework/datatable/data_table_manager.h"

namespace Ombrel {
namespace {

namespace fs = std::filesystem;

// Checks the built table files as one set, read straight from disk. Suite setup parses each listed
// table once into a shared manager and a map from bare name to table; the tests then only read
// them through Rows, Find and Has. Ref turns an id that resolves to nothing into a failure that
// does not stop the run, so one pass can list many broken cells. The tests move from unique ids,
// to references between tables, to the fixed ids expected by the code, to the source behind each
// asset path. OMBREL_ASSETS must point at the built assets.
const char* const kGameTables[] = {
    "AssetsPath",     "PoolParam",  "Scene",      "Sound",        "SoundGroup",
    "SoundPlayParam", "UIForm",     "UIGroup",    "Entity",       "EntityGroup",
    "Item",           "ItemGroup",  "Buff",       "CaptainSkill", "CaptainSkillTree",
    "Equip",          "EquipLevel", "Guide",      "HeroLevel",    "Stage",
    "Waves",          "Monster",    "RewardItem", "Unit"};

// The entity type ids the game's code names.
std::set<int> EntityTypeIds() {
  // The catalogue test compares this set with the Entity table for equality, so a row added to or
  // dropped from the table needs the same change here.
  std::set<int> ids = {100001, 100002, 110001, 210010, 400001, 400002, 400003, 400004, 400005,
                       400006, 400007, 400008, 400009, 400101, 400201, 400202, 400203, 410001};
  // Each pair is a family and its number of variants. Family 101 with 3 gives 201000 + 10 * 1 +
  // 0..2, that is 201010, 201011 and 201012. A count above 10 would run into the ids of the next
  // family.
  const std::map<int, int> variants = {{100, 2}, {101, 3}, {102, 3}, {103, 3}, {104, 1}, {105, 1},
                                       {106, 3}, {107, 3}, {108, 2}, {109, 2}, {110, 3}};
  for (auto [family, count] : variants)
    for (int v = 0; v < count; ++v) ids.insert(201000 + 10 * (family - 100) + v);
  // These three runs give 300101 to 300122, 300201 to 300222 and 301001 to 301009, both ends
  // included.
  for (int n = 101; n <= 122; ++n) ids.insert(300000 + n);
  for (int n = 201; n <= 222; ++n) ids.insert(300000 + n);
  for (int n = 1001; n <= 1009; ++n) ids.insert(300000 + n);
  return ids;
}

class CompiledTables : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The fixture object is made anew for each test, so the parsed
  // tables are kept in static members instead of being read again every time.
  static void SetUpTestSuite() {
    const char* assets = std::getenv("OMBREL_ASSETS");
    ASSERT_NE(assets, nullptr) << "OMBREL_ASSETS is not set";
    // The tables below are created from a row class name given as text, so the classes are
    // registered first.
    RegisterDataRowClasses();
    manager_ = new fw::DataTableManager();
    tables_ = new std::map<std::string, fw::DataTableBase*>();
    for (const char* name : kGameTables) {
      fs::path file = fs::path(assets) / "GameMain" / "DataTables" / (std::string(name) + ".bytes");
      std::ifstream in(file, std::ios::binary);
      ASSERT_TRUE(in) << file << " is missing: build the assets first";
      // The extra parentheses around the first iterator keep this line from being read as a
      // function declaration.
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
      fw::DataTableBase* table = manager_->CreateDataTable("Ombrel.DR" + std::string(name), "");
      ASSERT_NE(table, nullptr) << name;
      std::string error;
      // The view is built from pointer and length, because binary rows may hold zero bytes that
      // would cut a C string short. The bytes stay alive until the end of this round of the loop,
      // after parsing is done.
      ASSERT_TRUE(table->ParseData(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true,
          nullptr, &error))
          << name << ": " << error;
      // The key is the bare name, such as "Buff". Rows looks it up through the row class's
      // kTableName, so the two spellings must agree.
      tables_->emplace(name, table);
    }
  }
  static void TearDownTestSuite() {
    // Deleting the map frees its entries only, not the tables they point to. Both pointers go back
    // to null.
    delete tables_;
    tables_ = nullptr;
    delete manager_;
    manager_ = nullptr;
  }

  // Collects the rows of one table as their concrete class, in table order, into a new vector on
  // each call. The pointers are borrowed from the table and last until suite teardown. A table
  // name that was not loaded makes at() throw.
  template <class Row>
  static std::vector<const Row*> Rows() {
    std::vector<const Row*> out;
    for (const auto& r : tables_->at(std::string(Row::kTableName))->Rows())
      out.push_back(dynamic_cast<const Row*>(r.get()));
    return out;
  }
  // Walks the rows from the start and returns the first with this id, or null when there is none,
  // so callers must test the result before using it.
  template <class Row>
  static const Row* Find(int id) {
    for (const Row* r : Rows<Row>())
      if (r->Id() == id) return r;
    return nullptr;
  }
  // Takes the table as text, so a reference can be checked against a table whose row class is not
  // included here, such as PoolParam or UIGroup.
  static bool Has(const std::string& table, int id) { return tables_->at(table)->HasDataRow(id); }
  // Records a failure naming the row and column when `id` is not a row of `target`.
  void Ref(const fw::DataRowBase& base, const std::string& column, int id,
           const std::string& target) {
    // The cast is unchecked: each row passed in must derive from TableRow, which supplies the
    // table name for the message.
    const auto& row = static_cast<const TableRow&>(base);
    if (!Has(target, id)) {
      ADD_FAILURE() << row.TableName() << " row " << row.Id() << ": " << column << " " << id
                    << " names no " << target << " row";
    }
  }

  static fw::DataTableManager* manager_;
  static std::map<std::string, fw::DataTableBase*>* tables_;
};
fw::DataTableManager* CompiledTables::manager_ = nullptr;
std::map<std::string, fw::DataTableBase*>* CompiledTables::tables_ = nullptr;

TEST_F(CompiledTables, EveryTableHasRowsWithUniqueIds) {
  for (const auto& [name, table] : *tables_) {
    // The other tests loop over rows, so an empty table would pass them without a single check;
    // this line catches that.
    EXPECT_GT(table->Count(), 0) << name;
    std::set<int> seen;
    for (const auto& r : table->Rows())
      EXPECT_TRUE(seen.insert(r->Id()).second) << name << " row " << r->Id() << " repeats its id";
  }
}

// No id is exempt here, so a 0 fails like any other id without a row. The gameplay columns below
// differ: several of them use 0 for "none".
TEST_F(CompiledTables, CatalogueReferencesResolve) {
  for (auto* r : Rows<DREntity>()) {
    Ref(*r, "AssetId", r->AssetId(), "AssetsPath");
    Ref(*r, "EntityGroupId", r->EntityGroupId(), "EntityGroup");
  }
  for (auto* r : Rows<DREntityGroup>()) Ref(*r, "PoolParamId", r->PoolParamId(), "PoolParam");
  for (auto* r : Rows<DRItem>()) {
    Ref(*r, "AssetId", r->AssetId(), "AssetsPath");
    Ref(*r, "ItemGroupId", r->ItemGroupId(), "ItemGroup");
  }
  for (auto* r : Rows<DRItemGroup>()) Ref(*r, "PoolParamId", r->PoolParamId(), "PoolParam");
  for (auto* r : Rows<DRScene>()) Ref(*r, "AssetId", r->AssetId(), "AssetsPath");
  for (auto* r : Rows<DRSound>()) {
    Ref(*r, "AssetId", r->AssetId(), "AssetsPath");
    Ref(*r, "SoundGroupId", r->SoundGroupId(), "SoundGroup");
    Ref(*r, "SoundPlayParamId", r->SoundPlayParamId(), "SoundPlayParam");
  }
  for (auto* r : Rows<DRUIForm>()) {
    Ref(*r, "AssetId", r->AssetId(), "AssetsPath");
    Ref(*r, "UIGroupId", r->UIGroupId(), "UIGroup");
  }
}

// Covers plain id columns and text columns that pack lists: '|' parts the entries and '_' the
// fields of one entry. The values that mean "none" are skipped before Ref is called, since no row
// need exist for them.
TEST_F(CompiledTables, GameplayReferencesResolve) {
  auto split = [](const std::string& s, char sep) { return TextCells::Split(s, sep); };
  for (auto* r : Rows<DRBuff>()) {
    Ref(*r, "BuffEquipment", r->BuffEquipment(), "Equip");
    // "0_0" stands for no earlier buff. Any other text is a list of pairs: "10003_2|10005_1"
    // checks ids 10003 and 10005 and leaves the second number of each pair alone.
    if (r->PreBuff() != "0_0") {
      for (auto pair : split(r->PreBuff(), '|')) {
        auto parts = TextCells::Split(pair, '_');
        // A malformed pair ends the whole test here, before its first part is taken for an id.
        ASSERT_EQ(parts.size(), 2u)
            << "Buff row " << r->Id() << ": PreBuff '" << r->PreBuff() << "'";
        Ref(*r, "PreBuff", TextCells::ParseInt(parts[0]), "Buff");
      }
    }
    // "0" alone means no conflict; otherwise each '|' entry is one buff id.
    if (r->ConflictBuff() != "0")
      for (auto id : split(r->ConflictBuff(), '|'))
        Ref(*r, "ConflictBuff", TextCells::ParseInt(id), "Buff");
    if (r->ReplaceBuffId() != 0) Ref(*r, "ReplaceBuffId", r->ReplaceBuffId(), "Buff");
    for (auto v : split(r->BuffValue(), '|'))
      EXPECT_NO_THROW(TextCells::ParseFloat(v)) << "Buff row " << r->Id();
  }
  for (auto* r : Rows<DRCaptainSkillTree>()) {
    Ref(*r, "Type", r->Type(), "CaptainSkill");
    // Prerequisites are rows of this same table. A 0 in the list is an unused place.
    for (int pre : r->PreSkills())
      if (pre != 0) Ref(*r, "PreSkills", pre, "CaptainSkillTree");
  }
  for (auto* r : Rows<DREquip>()) {
    Ref(*r, "BallisticEntityId", r->BallisticEntityId(), "Entity");
    EXPECT_LE(r->UnlockBuffLevel().size(), 5u) << "Equip row " << r->Id();
    // The index counts from 0 but the columns are numbered from 1, so index 0 is reported as
    // UnlockBuffDesc1.
    for (int i = 0; i < r->UnlockBuffDescCount(); ++i) {
      auto pieces = split(r->GetUnlockBuffDescAt(i), '|');
      // Only a description with exactly two pieces and a second piece other than 0 names a buff:
      // "text|10003" is looked up, while "text" and "text|0" are passed over.
      if (pieces.size() == 2 && TextCells::ParseInt(pieces[1]) != 0)
        Ref(*r, "UnlockBuffDesc" + std::to_string(i + 1), TextCells::ParseInt(pieces[1]), "Buff");
    }
    for (auto v : split(r->EquipValues(), '|'))
      EXPECT_NO_THROW(TextCells::ParseFloat(v)) << "Equip row " << r->Id();
  }
  for (auto* r : Rows<DREquipLevel>()) Ref(*r, "EquipId", r->EquipId(), "Equip");
  for (auto* r : Rows<DRMonster>()) {
    Ref(*r, "MonsterEntityId", r->MonsterEntityId(), "Entity");
    if (r->ProjectileEntityId() != 0)
      Ref(*r, "ProjectileEntityId", r->ProjectileEntityId(), "Entity");
  }
  for (auto* r : Rows<DRUnit>())
    if (r->BallisticEntityId() != 0) Ref(*r, "BallisticEntityId", r->BallisticEntityId(), "Entity");
  for (auto* stage : Rows<DRStage>()) {
    EXPECT_FALSE(stage->Elites().empty()) << "Stage row " << stage->Id() << ": Elites is empty";
    EXPECT_FALSE(stage->Bosses().empty()) << "Stage row " << stage->Id() << ": Bosses is empty";
    for (int m : stage->Monsters()) Ref(*stage, "Monsters", m, "Monster");
    for (int m : stage->Elites()) Ref(*stage, "Elites", m, "Monster");
    for (int m : stage->Bosses()) Ref(*stage, "Bosses", m, "Monster");
    // Only the number of '_' fields is checked, not what they hold.
    auto reward = split(stage->Reward(), '_');
    EXPECT_EQ(reward.size(), 4u) << "Stage row " << stage->Id() << ": Reward '" << stage->Reward()
                                 << "'";
    for (int waveId : stage->WaveId()) {
      Ref(*stage, "WaveId", waveId, "Waves");
      const DRWaves* wave = Find<DRWaves>(waveId);
      // Ref has already recorded the missing wave; this skip avoids using the null row.
      if (!wave) continue;
      for (auto pair : split(wave->SpawnConfig(), '|')) {
        auto parts = TextCells::Split(pair, '_');
        ASSERT_EQ(parts.size(), 2u)
            << "Waves row " << waveId << ": SpawnConfig '" << wave->SpawnConfig() << "'";
        // The first number is a place in this stage's Monsters list, counted from 1, not a monster
        // id. With three monsters, 1 to 3 pass and 0 or 4 fail. A wave used by several stages is
        // checked against each of their lists.
        int position = TextCells::ParseInt(parts[0]);
        EXPECT_TRUE(position >= 1 && position <= static_cast<int>(stage->Monsters().size()))
            << "Waves row " << waveId << ": SpawnConfig position " << position
            << " is outside the Monsters of Stage row " << stage->Id();
      }
    }
  }
  // Stage ids run from 1 without gaps, and the code's fixed rows exist.
  auto stages = Rows<DRStage>();
  // Looks up ids 1 to N for N rows. As ids are unique, finding all N leaves no room for a gap:
  // rows 1, 2 and 4 fail at the lookup of 3.
  for (size_t i = 0; i < stages.size(); ++i)
    EXPECT_TRUE(Find<DRStage>(static_cast<int>(i) + 1)) << "Stage row " << i + 1;
  EXPECT_TRUE(Find<DRBuff>(10000)) << "Buff row 10000 (the captain's starting buff)";
  EXPECT_TRUE(Has("HeroLevel", 1));
}

// The id sets are compared for equality, so both a missing row and an extra one fail.
TEST_F(CompiledTables, CatalogueHoldsWhatTheCodeNames) {
  std::set<int> entityIds;
  for (auto* r : Rows<DREntity>()) entityIds.insert(r->Id());
  EXPECT_EQ(entityIds, EntityTypeIds());

  std::set<int> soundIds;
  std::set<std::string> groupsUsed;
  for (auto* r : Rows<DRSound>()) {
    soundIds.insert(r->Id());
    const auto* group = Find<DRSoundGroup>(r->SoundGroupId());
    const auto* play = Find<DRSoundPlayParam>(r->SoundPlayParamId());
    if (!group || !play) continue;  // reported by the reference test
    // Names are gathered from sounds, not from the SoundGroup table, so a group that no sound uses
    // does not show up in the comparison below.
    groupsUsed.insert(group->Name());
    const bool music = r->Id() == 40 || r->Id() == 41;
    // Comparing two truths checks both directions: a music id outside the Music group fails, and
    // so does any other sound inside it.
    EXPECT_EQ(group->Name() == "Music", music)
        << "Sound row " << r->Id() << " plays in group '" << group->Name() << "'";
    // The laser weapons' fire hums loop until their beam ends.
    const bool hum = r->Id() == 7 || r->Id() == 8;
    EXPECT_EQ(play->Loop(), music || hum)
        << "Sound row " << r->Id() << ": only music and the laser hums loop";
  }
  std::set<int> expectedSounds;
  for (int i = 1; i <= 41; ++i) expectedSounds.insert(i);
  EXPECT_EQ(soundIds, expectedSounds);
  EXPECT_EQ(groupsUsed, (std::set<std::string>{"Music", "SFX", "SFX/UI"}));

  std::set<int> formIds;
  for (auto* r : Rows<DRUIForm>()) {
    formIds.insert(r->Id());
    EXPECT_FALSE(r->AllowMultiInstance())
        << "UIForm row " << r->Id() << " allows several instances";
  }
  std::set<int> expectedForms;
  for (int i = 101; i <= 115; ++i) expectedForms.insert(i);
  EXPECT_EQ(formIds, expectedForms);

  const DRScene* scene = Find<DRScene>(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Procedure(), "ProcedureLevel");
}

// Maps each built path back to the source it comes from under content. For example,
// Assets/GameMain/Sounds/hit.wav needs content/sounds/hit.json.
TEST_F(CompiledTables, EveryAssetPathIsAFileOfOurs) {
  const fs::path content = fs::path(OMBREL_SOURCE_DIR) / "content";
  const std::string root = "Assets/GameMain/";
  for (auto* r : Rows<DRAssetsPath>()) {
    const std::string& path = r->AssetPath();
    // rfind with position 0 can only match at the start, which makes it a prefix test. It must
    // hold before the prefix is cut off by length below.
    ASSERT_EQ(path.rfind(root, 0), 0u)
        << "AssetsPath row " << r->Id() << ": '" << path << "' is outside " << root;
    fs::path rel = path.substr(root.size());
    fs::path source;
    // Compares the whole first folder of the path, so a folder that merely starts with the same
    // letters does not match.
    if (*rel.begin() == "Sounds") {
      // Sounds are rendered at build time from their recipes.
      EXPECT_EQ(rel.extension(), ".wav") << "AssetsPath row " << r->Id();
      // Only the file name is kept, so any subfolder under Sounds is dropped when the recipe is
      // looked up.
      source = content / "sounds" / rel.filename().replace_extension(".json");
    } else if (*rel.begin() == "Scenes") {
      // Scenes lose their leading folder but keep deeper ones, whereas templates below keep their
      // full relative path.
      source = content / "scenes" / rel.lexically_relative("Scenes");
    } else {
      source = content / "templates" / rel;
    }
    EXPECT_TRUE(fs::is_regular_file(source))
        << "AssetsPath row " << r->Id() << ": '" << path << "' has no source " << source;
  }
}

}  // namespace
}  // namespace Ombrel
