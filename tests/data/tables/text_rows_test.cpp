// The text encoding: cell rules, each table's skipped comment cell, and the keyed groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/data_table_extension.h"
#include "data/tables/dr_box_lv.h"
#include "data/tables/dr_character.h"
#include "data/tables/dr_dungeon.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_hero_level.h"
#include "data/tables/dr_sound.h"
#include "data/tables/dr_sound_group.h"
#include "data/tables/dr_stage.h"
#include "data/tables/row_classes.h"
#include "data/tables/table_error.h"

namespace Ombrel {
namespace {

// Joins cells with TABs.
std::string Row(std::initializer_list<std::string> cells) {
  // Row({"", "1"}) gives a TAB followed by 1. Cell 0 stays as an empty cell, which keeps the later
  // cells at their column numbers.
  std::string line;
  for (const auto& c : cells) {
    // The first cell is recognised by its address. Testing for an empty line instead would drop
    // the TAB after an empty cell 0.
    if (&c != cells.begin()) line += '\t';
    line += c;
  }
  return line;
}

// Each call must throw a DataTableError with exactly its message.
struct Fault {
  // Held as a callable so that the throw happens inside the try block of ExpectFaults and not
  // while the list is being built.
  std::function<void()> call;
  std::string message;
};
void ExpectFaults(const std::vector<Fault>& faults) {
  for (const Fault& f : faults) {
    try {
      f.call();
      // Records the failure and goes on, so one missing exception does not hide the faults after
      // it.
      ADD_FAILURE() << "no exception for " << f.message;
    } catch (const DataTableError& e) {
      EXPECT_EQ(std::string(e.what()), f.message);
    }
  }
}

TEST(TextCellTest, QuotedAndSpacedIntsParse) {
  DRHeroLevel r;
  // Repeated quotes are trimmed as well: the last cell has two on each side of -7.
  ASSERT_TRUE(r.ParseDataRow(Row({"ignored", "\"12\"", "\"\"-7\"\""}), nullptr));
  EXPECT_EQ(r.Id(), 12);
  EXPECT_EQ(r.Exp(), -7);
  // Quotes are trimmed before white space, so a quote inside the spaces stays and fails.
  EXPECT_THROW(r.ParseDataRow(Row({"", "1", " \"5\" "}), nullptr), DataTableError);
  // Surrounding spaces and a single leading plus are accepted.
  EXPECT_TRUE(r.ParseDataRow(Row({"", " 1 ", "+5"}), nullptr));
  EXPECT_EQ(r.Exp(), 5);
  // These cover an empty cell, a fraction, a value beyond 32 bits, an inner space, and signs that
  // are doubled or have no digits. "+-5" makes sure that dropping a plus does not let a second
  // sign through.
  for (const char* bad : {"", "x", "1.5", "99999999999", "1 2", "+-5", "++5", "-+5", "+", "-"}) {
    EXPECT_THROW(r.ParseDataRow(Row({"", "1", bad}), nullptr), DataTableError) << bad;
  }
}

TEST(TextCellTest, BoolsAcceptTrueAndFalseInAnyCaseOnly) {
  DRSoundGroup g;
  // Only cell 5 varies. Cell 6 is Mute and cell 7 is Volume, so the checks below also show that
  // the columns after the flag stay in place.
  auto parse = [&](const std::string& flag) {
    return g.ParseDataRow(Row({"", "1", "comment", "Music", "2", flag, "false", "0.5"}), nullptr);
  };
  for (const char* t : {"True", "true", "TRUE", "tRuE"}) {
    ASSERT_TRUE(parse(t));
    EXPECT_TRUE(g.AvoidBeingReplacedBySamePriority()) << t;
  }
  ASSERT_TRUE(parse("FALSE"));
  EXPECT_FALSE(g.AvoidBeingReplacedBySamePriority());
  EXPECT_FALSE(g.Mute());
  EXPECT_EQ(g.Volume(), 0.5f);
  // The digits are refused in text, although the binary form reads any non-zero byte as true.
  EXPECT_THROW(parse("1"), DataTableError);
  EXPECT_THROW(parse("0"), DataTableError);
  EXPECT_THROW(parse("yes"), DataTableError);
}

TEST(TextCellTest, IntArraysAreCommaSeparatedAndAnEmptyCellFails) {
  EXPECT_EQ(DataTableExtension::ParseInt32Array("7"), (std::vector<int32_t>{7}));
  // Each piece follows the rules of a single int cell, so the space before 3 is trimmed.
  EXPECT_EQ(DataTableExtension::ParseInt32Array("1,-2, 3"), (std::vector<int32_t>{1, -2, 3}));
  // An empty cell is an error and not an array of no elements, so the text form cannot express an
  // empty array.
  EXPECT_THROW(DataTableExtension::ParseInt32Array(""), DataTableError);
  EXPECT_THROW(DataTableExtension::ParseInt32Array("1,,2"), DataTableError);
}

TEST(TextCellTest, CompositeReadersNeedEnoughPiecesAndIgnoreSurplus) {
  // The fifth piece is ignored, and 255 is the highest channel value accepted.
  EXPECT_EQ(DataTableExtension::ParseColor32("1,2,3,255,9"), (Color32{1, 2, 3, 255}));
  EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3"), DataTableError);
  // 256 does not fit a channel and must fail; narrowing it to a byte would give 0.
  EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3,256"), DataTableError);
  EXPECT_EQ(DataTableExtension::ParseVector2("0.5,-1"), (eng::Vec2{0.5f, -1}));
  EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), (Vector3{1, 2, 3}));
  EXPECT_EQ(DataTableExtension::ParseVector4("1,2,3,4"), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(DataTableExtension::ParseQuaternion("0,0,0,1"), (Quaternion{0, 0, 0, 1}));
  EXPECT_EQ(DataTableExtension::ParseRect("1,2,3,4"), (eng::Rect{1, 2, 3, 4}));
  EXPECT_EQ(DataTableExtension::ParseColor("1,0.5,0,1"), (eng::Color{1, 0.5f, 0, 1}));
  EXPECT_THROW(DataTableExtension::ParseVector3("1,2"), DataTableError);
  EXPECT_EQ(DataTableExtension::ParseSingleArray("0.5,2"), (std::vector<float>{0.5f, 2}));
  // String pieces are not trimmed, and a trailing comma yields a last empty string.
  EXPECT_EQ(DataTableExtension::ParseStringArray("a, b,"),
            (std::vector<std::string>{"a", " b", ""}));
}

TEST(TextRowTest, EachTableReadsAroundItsCommentCell) {
  DREquip equip;
  // The comment is cell 3. The checks cover the cells on both sides of it (2 and 4) and the very
  // last cell, so a reader that is one column off anywhere is noticed.
  ASSERT_TRUE(equip.ParseDataRow(
      Row({"",  "101",    "Howitzer", "skipped",  "show", "battle", "icon", "lock", "desc", "2",
           "1", "201010", "1.5",      "10",       "6",    "100",    "500",  "0",    "0",    "0",
           "0", "1,3",    "d1",       "d2|10101", "d3",   "d4",     "d5",   "sfx",  "1|2"}),
      nullptr));
  EXPECT_EQ(equip.Name(), "Howitzer");
  EXPECT_EQ(equip.ShowSkeletonName(), "show");
  EXPECT_EQ(equip.CD(), 1.5f);
  EXPECT_EQ(equip.UnlockBuffLevel(), (std::vector<int32_t>{1, 3}));
  // The bar-separated list stays one raw string; the row does not split it.
  EXPECT_EQ(equip.EquipValues(), "1|2");

  DRStage stage;
  // The comment is cell 5, between Name and Reward. The comma cells before it are arrays, while
  // the underscores in Reward are kept as plain text.
  ASSERT_TRUE(stage.ParseDataRow(Row({"", "1", "1", "1,2", "Meadow", "skipped", "10_20_30_100",
                                      "BattleBg_1", "icon", "1,2", "3", "4", "1.25"}),
                                 nullptr));
  EXPECT_EQ(stage.Name(), "Meadow");
  EXPECT_EQ(stage.Reward(), "10_20_30_100");
  EXPECT_EQ(stage.Difficulty(), 1.25f);

  DRDungeon dungeon;
  ASSERT_TRUE(dungeon.ParseDataRow(
      Row({"", "1", "skipped", "key", "name", "3", "reward", "1", "5", "1", "2", "rule"}),
      nullptr));
  EXPECT_EQ(dungeon.DungeonKey(), "key");
  EXPECT_EQ(dungeon.Rule(), "rule");

  DRCharacter character;
  // This table has no comment cell, and the row carries one cell more than it has columns. The
  // extra cell must be ignored, leaving SkillValue at "svalue".
  ASSERT_TRUE(
      character.ParseDataRow(Row({"", "1", "Name", "Key", "img", "1", "2", "3", "4", "5", "icon",
                                  "awake", "sicon", "sname", "sdesc", "svalue", "surplus"}),
                             nullptr));
  EXPECT_EQ(character.Name(), "Name");
  EXPECT_EQ(character.SkillValue(), "svalue");
}

TEST(TextRowTest, EveryTableSkipsItsOwnCommentCell) {
  // The text files designers write put the comment cell here (0: none); a wrong place shifts every
  // later column of the table.
  const std::map<std::string, int> skipped = {
      // catalogue
      {"AssetsPath", 2},
      {"Entity", 2},
      {"EntityGroup", 2},
      {"Item", 2},
      {"ItemGroup", 2},
      {"PoolParam", 2},
      {"Scene", 2},
      {"Sound", 2},
      {"SoundGroup", 2},
      {"SoundPlayParam", 2},
      {"UIForm", 2},
      {"UIGroup", 2},
      // gameplay
      {"Buff", 0},
      {"CaptainSkill", 2},
      {"CaptainSkillTree", 0},
      {"Equip", 3},
      {"EquipLevel", 2},
      {"Guide", 2},
      {"HeroLevel", 0},
      {"Monster", 2},
      {"RewardItem", 0},
      {"Stage", 5},
      {"Unit", 2},
      {"Waves", 0},
      // tables without a store
      {"Attribute", 2},
      {"BattleRandom", 0},
      {"BoxLv", 0},
      {"Character", 0},
      {"CharacterCost", 0},
      {"Dungeon", 2},
      {"EquipSlot", 0},
      {"Level", 2},
      {"Unlock", 2},
  };
  // Equal sizes together with the lookup of each class below mean that a new row class needs an
  // entry in this map.
  ASSERT_EQ(skipped.size(), AllRowClasses().size());
  for (const auto& info : AllRowClasses()) {
    const std::string table(info.tableName);
    ASSERT_TRUE(skipped.count(table)) << table;
    const auto header = info.create()->TextHeader();
    // The search starts at cell 1 because a leading "#" belongs to the header line itself and is
    // not the comment column.
    const auto comment = std::find(header.begin() + 1, header.end(), "#");
    // 0 can stand for no comment cell because a match is never found before index 1.
    const int at = comment == header.end() ? 0 : static_cast<int>(comment - header.begin());
    EXPECT_EQ(at, skipped.at(table)) << table;
  }
}

TEST(TextRowTest, SoundNeedsSevenCellsAndItsCommentCellMayHoldAnything) {
  DRSound sound;
  // Cell 2 is the comment and holds text that would fail as an int, which shows that it is never
  // parsed.
  ASSERT_TRUE(sound.ParseDataRow(
      Row({"", "32", "not a number", "Sound_UI_Button", "1032", "3", "1"}), nullptr));
  EXPECT_EQ(sound.Name(), "Sound_UI_Button");
  EXPECT_EQ(sound.SoundPlayParamId(), 1);
  try {
    // The same row without its last cell. The error has to name the missing column, so the check
    // looks for SoundPlayParamId in the message.
    sound.ParseDataRow(Row({"", "32", "x", "Sound_UI_Button", "1032", "3"}), nullptr);
    FAIL() << "a six-cell Sound row parsed";
  } catch (const DataTableError& e) {
    EXPECT_NE(std::string(e.what()).find("SoundPlayParamId"), std::string::npos) << e.what();
  }
}

TEST(KeyedGroupTest, EquipFeatureTextsByKeyAndPosition) {
  DREquip equip;
  // UnlockBuffLevel (cell 21) holds one level while the five texts follow in cells 22 to 26, so
  // the number of texts does not depend on the array.
  ASSERT_TRUE(equip.ParseDataRow(
      Row({"",  "100", "n", "c", "s", "b", "i", "l", "d", "0", "0", "201000", "1", "1", "1",
           "1", "1",   "1", "1", "1", "1", "2", "a", "b", "c", "d", "e",      "x", "1"}),
      nullptr));
  EXPECT_EQ(equip.UnlockBuffDescCount(), 5);
  // Keys run from 1 to 5 and positions from 0 to 4, so key 1 and position 0 give the same text.
  EXPECT_EQ(equip.GetUnlockBuffDesc(1), "a");
  EXPECT_EQ(equip.GetUnlockBuffDesc(5), "e");
  EXPECT_EQ(equip.GetUnlockBuffDescAt(0), "a");
  EXPECT_EQ(equip.GetUnlockBuffDescAt(4), "e");
  // A wrong key and a wrong position have different messages. Key 0 must fail and not be taken as
  // the first position.
  ExpectFaults({
      {[&] { equip.GetUnlockBuffDesc(0); }, "GetUnlockBuffDesc with invalid id '0'."},
      {[&] { equip.GetUnlockBuffDesc(6); }, "GetUnlockBuffDesc with invalid id '6'."},
      {[&] { equip.GetUnlockBuffDescAt(5); }, "GetUnlockBuffDescAt with invalid index '5'."},
  });
}

TEST(KeyedGroupTest, AnEquipRowWithNoFeatureLevelsStillHasItsFiveTexts) {
  // Only the binary form can hold an empty array (an empty text cell fails): write the row with
  // one level, then set the array's count to 0 and drop its element.
  DREquip text;
  // Level 7 appears in no other cell of this row, which lets the byte search below find the array
  // and nothing else.
  ASSERT_TRUE(text.ParseDataRow(
      Row({"",  "102", "n", "c", "s", "b", "i", "l", "d", "0", "0", "201020", "1", "1", "1",
           "1", "1",   "1", "1", "1", "1", "7", "a", "b", "c", "d", "e",      "x", "1"}),
      nullptr));
  BinaryRowWriter w;
  text.WriteDataRow(w);
  std::vector<uint8_t> bytes = w.Bytes();
  // A count of 1 and the element 7, each as four bytes with the lowest first.
  const std::vector<uint8_t> oneLevel = {0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
  auto at = std::search(bytes.begin(), bytes.end(), oneLevel.begin(), oneLevel.end());
  // Must stop the test here, because the next statement writes through the iterator.
  ASSERT_NE(at, bytes.end());
  *at = 0x00;
  // Removes the element's four bytes and keeps the four of the count. There is no row length to
  // correct, since WriteDataRow does not write one.
  bytes.erase(at + 4, at + 8);
  DREquip equip;
  ASSERT_TRUE(equip.ParseDataRow(bytes.data(), 0, bytes.size(), nullptr));
  EXPECT_TRUE(equip.UnlockBuffLevel().empty());
  EXPECT_EQ(equip.UnlockBuffDescCount(), 5);
  // The texts and EquipValues come after the array, so they read correctly only if an empty array
  // consumes its count and nothing more.
  EXPECT_EQ(equip.GetUnlockBuffDesc(5), "e");
  EXPECT_EQ(equip.EquipValues(), "1");
}

TEST(KeyedGroupTest, BoxLevelBoxesByKeyAndPositionAfterEitherParse) {
  DRBoxLv text;
  // The text row only supplies the bytes. The checks run on a second object filled by the binary
  // parse, so the group must be built there too.
  ASSERT_TRUE(text.ParseDataRow(Row({"", "1", "50", "b1", "b2", "b3"}), nullptr));
  BinaryRowWriter w;
  text.WriteDataRow(w);
  DRBoxLv box;
  ASSERT_TRUE(box.ParseDataRow(w.Bytes().data(), 0, w.Bytes().size(), nullptr));
  EXPECT_EQ(box.BoxCount(), 3);
  EXPECT_EQ(box.GetBox(1), "b1");
  EXPECT_EQ(box.GetBox(2), "b2");
  EXPECT_EQ(box.GetBox(3), "b3");
  // Position 2 is key 3.
  EXPECT_EQ(box.GetBoxAt(2), "b3");
  ExpectFaults({
      {[&] { box.GetBox(4); }, "GetBox with invalid id '4'."},
      {[&] { box.GetBoxAt(-1); }, "GetBoxAt with invalid index '-1'."},
      {[&] { box.GetBoxAt(3); }, "GetBoxAt with invalid index '3'."},
  });
}

TEST(RowClassTest, FreshRowsAreEmptyAndEveryClassRoundTripsThroughBinary) {
  // Adding or removing a row class means changing this number as well.
  ASSERT_EQ(AllRowClasses().size(), 33u);
  for (const auto& info : AllRowClasses()) {
    auto row = info.create();
    // Id 0 is what a row holds before any parse.
    EXPECT_EQ(row->Id(), 0);
    EXPECT_EQ(row->TableName(), info.tableName);
    // The header names the columns in text-cell order, with "#" where the comment cell is.
    auto header = row->TextHeader();
    // Header and cells must be equally long, with the comment column counted in both.
    EXPECT_EQ(header.size(), row->ToTextCells().size()) << info.tableName;
    EXPECT_EQ(header[1], "Id");

    // The row still has its default values, so each class must be able to write and read back
    // empty strings and arrays.
    BinaryRowWriter w;
    row->WriteDataRow(w);
    auto back = info.create();
    ASSERT_TRUE(back->ParseDataRow(w.Bytes().data(), 0, w.Bytes().size(), nullptr))
        << info.tableName;
    // Comparing the text cells covers every class without naming its fields.
    EXPECT_EQ(back->ToTextCells(), row->ToTextCells()) << info.tableName;
  }
  // An unknown name gives null, so a caller has to test the result before using it.
  EXPECT_EQ(FindRowClass("Foo"), nullptr);
  ASSERT_NE(FindRowClass("Equip"), nullptr);
  // Looked up by table name, without the DR of the class name. Index 3 agrees with the comment
  // cell listed for Equip in the map above.
  EXPECT_EQ(FindRowClass("Equip")->create()->TextHeader()[3], "#");
}

}  // namespace
}  // namespace Ombrel
