// The table compiler: text tables in, the exact binary encoding out, and errors that name the file
// and line instead of a half-written table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_compiler.h"

namespace Ombrel::Tablec {
namespace {

TEST(TableCompilerTest, HeroLevelTextCompilesToTheWorkedExample) {
  auto r = CompileTable("HeroLevel", "# Battle levels\n#\tId\tExp\n\t3\t150\r\n", "HeroLevel.txt");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  EXPECT_EQ(r.rowCount, 1);
  EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x03, 0x03, 0x96, 0x01}));
}

TEST(TableCompilerTest, AnInstanceTableUsesTheRowClassOfItsFirstPart) {
  auto r = CompileTable("HeroLevel_Hard", "\t3\t150\n", "HeroLevel_Hard.txt");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x03, 0x03, 0x96, 0x01}));
}

TEST(TableCompilerTest, CommentCellsAreNotWritten) {
  // PoolParam skips text cell 2: the binary row is Id, GroupName, float, int, float, int.
  auto r = CompileTable("PoolParam", "\t1\tanything here\tG\t0.5\t2\t1\t3\n", "PoolParam.txt");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x0D, 0x01, 0x01, 'G', 0x00, 0x00, 0x00, 0x3F, 0x02,
                                           0x00, 0x00, 0x80, 0x3F, 0x03}));
}

TEST(TableCompilerTest, FaultsNameTheSourceAndWriteNothing) {
  const struct {
    const char* table;
    const char* text;
    const char* expected;  // a piece of the error
  } cases[] = {
      {"HeroLevel", "\t1\t10\n\t2\tlots\n", "Line 2"},
      {"HeroLevel", "\t1\t10\n\t1\t20\n", "'1'"},
      {"HeroLevel", "\t1\n", "Line 1"},
      {"Stage", "\t1\t1\t\tName\tc\t1_1_1_1\tBg\tIcon\t1\t1\t1\t1\n",
       "Line 1"},  // an empty int array
      {"Foo", "\t1\n", "no row class for table 'Foo'"},
  };
  for (const auto& c : cases) {
    auto r = CompileTable(c.table, c.text, "T.txt");
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_NE(r.errors.front().find("T.txt"), std::string::npos) << r.errors.front();
    EXPECT_NE(r.errors.front().find(c.expected), std::string::npos) << r.errors.front();
  }
}

}  // namespace
}  // namespace Ombrel::Tablec
