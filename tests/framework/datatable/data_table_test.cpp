/*
 * Checks data tables from the integer encoding up to reads that finish on a later update. Parse
 * tests pass text or bytes straight to a table, and each binary row is preceded by its length as a
 * 7-bit encoded integer. The load tests go through ReadData, where results come back as events
 * once the module registry has been updated twice. DRLevel is the row type throughout.
 */
#include "framework/datatable/data_table_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/core/framework_exception.h"
#include "framework/datatable/seven_bit_int.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/paths.h"
#include "support/temp_dir.h"

namespace {

// A two-column row (Id, Exp) in both encodings.
struct DRLevel : fw::DataRowBase {
  int id = 0;
  int exp = 0;
  int Id() const override { return id; }
  bool ParseDataRow(std::string_view line, void*) override {
    // The values lie behind the first and second tab: in "\t1\t10" the tabs are at 0 and 2, giving
    // id 1 and exp 10. Fewer than two tabs returns false, while a field that isn't a number makes
    // stoi throw.
    size_t a = line.find('\t');
    size_t b = line.find('\t', a + 1);
    if (a == std::string_view::npos || b == std::string_view::npos) return false;
    id = std::stoi(std::string(line.substr(a + 1, b - a - 1)));
    exp = std::stoi(std::string(line.substr(b + 1)));
    return true;
  }
  bool ParseDataRow(const uint8_t* bytes, size_t start, size_t length, void*) override {
    size_t pos = start;
    int32_t v = 0;
    // The end of the row is the read limit, so a short row can't take bytes from the next one.
    // Bytes left after the second field are ignored.
    if (!fw::Read7BitEncodedInt(bytes, start + length, pos, v))
      throw std::runtime_error("end of row");
    id = v;
    if (!fw::Read7BitEncodedInt(bytes, start + length, pos, v))
      throw std::runtime_error("end of row");
    exp = v;
    return true;
  }
};

// Takes ints because values from 0x80 up would be narrowing errors in a list of signed chars. Zero
// bytes are kept, as the string is built byte by byte.
std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

TEST(SevenBitInt, EncodingsOfTheTableFiles) {
  struct Case {
    int32_t value;
    std::string bytes;
  };
  // The low seven bits come first, and a set high bit means that another byte follows. For 150,
  // 0x96 gives 22 and 0x01 adds 128. A negative number is written as its unsigned 32-bit pattern,
  // so -1 takes five bytes.
  const Case cases[] = {{0, Bytes({0x00})},
                        {127, Bytes({0x7F})},
                        {128, Bytes({0x80, 0x01})},
                        {150, Bytes({0x96, 0x01})},
                        {300, Bytes({0xAC, 0x02})},
                        {16384, Bytes({0x80, 0x80, 0x01})},
                        {2147483647, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
                        {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}};
  for (const Case& c : cases) {
    std::string out;
    fw::Write7BitEncodedInt(out, c.value);
    EXPECT_EQ(out, c.bytes) << c.value;
    size_t pos = 0;
    // Starts with a value that is in none of the cases, so a read that left it untouched would be
    // noticed.
    int32_t v = 12345;
    ASSERT_TRUE(fw::Read7BitEncodedInt(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                       c.bytes.size(), pos, v));
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(pos, c.bytes.size());
  }
  // The fifth byte still asks for another one. A 32-bit value never needs a sixth, so the read
  // must fail.
  std::string six = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x01});
  size_t pos = 0;
  int32_t v;
  EXPECT_FALSE(
      fw::Read7BitEncodedInt(reinterpret_cast<const uint8_t*>(six.data()), six.size(), pos, v));
}

class DataTableTest : public ::testing::Test {
 protected:
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  // gtest builds a new fixture for each test, so this fetches a fresh manager after the previous
  // shutdown.
  fw::DataTableManager& manager = fw::ModuleRegistry::Get<fw::DataTableManager>();
};

TEST_F(DataTableTest, BinaryFramingReadsRowsAndSkipsSurplusRowBytes) {
  auto table = manager.CreateDataTable<DRLevel>();
  // Row 3/150, then a row of stated length 4 holding 4/10 and one surplus byte, then 5/1.
  std::string file =
      Bytes({0x03, 0x03, 0x96, 0x01, 0x04, 0x04, 0x0A, 0x55, 0x05, 0x02, 0x05, 0x01});
  std::string error;
  ASSERT_TRUE(table.Base()->ParseData(file, true, nullptr, &error)) << error;
  // The second row's length of 4 covers 04 0A 55 05. Its fields use the first two bytes, and the
  // next row is found by the stated length, not by where the parser stopped.
  ASSERT_EQ(table->Count(), 3);
  EXPECT_EQ(table->GetDataRow(3)->exp, 150);
  EXPECT_EQ(table->GetDataRow(4)->exp, 10);
  EXPECT_EQ(table->GetDataRow(5)->exp, 1);
  EXPECT_EQ(table->GetDataRow(99), nullptr);
}

TEST_F(DataTableTest, BinaryFramingFaultsFailTheWholeReadAndKeepTheTable) {
  struct Case {
    const char* what;
    std::string file;
  };
  // Some files begin with a good row before the fault: the first one holds 7/150, then states a
  // length of 16 with one byte left. The huge length would overflow a 32-bit end position if it
  // were simply added.
  const Case cases[] = {
      {"length beyond the end", Bytes({0x03, 0x07, 0x96, 0x01, 0x10, 0x01})},
      {"huge length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00})},
      {"negative length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00})},
      {"length prefix asking for a sixth byte", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
      {"length prefix cut by the end", Bytes({0x02, 0x09, 0x01, 0x80})},
      {"row shorter than its fields", Bytes({0x01, 0x09})},
      {"duplicate id", Bytes({0x02, 0x01, 0x01, 0x02, 0x01, 0x02})},
  };
  auto table = manager.CreateDataTable<DRLevel>();
  // Gives the table one row, 8/1, that the failed reads must leave alone.
  ASSERT_TRUE(table.Base()->ParseData(Bytes({0x02, 0x08, 0x01}), true, nullptr, nullptr));
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(table.Base()->ParseData(c.file, true, nullptr, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // None of the files uses id 8, so a row kept from a failed read would raise the count to 2.
    EXPECT_EQ(table->Count(), 1) << c.what;
  }
}

TEST_F(DataTableTest, TextFramingSkipsBlankAndCommentLines) {
  auto table = manager.CreateDataTable<DRLevel>("Extra");
  // Lines end in "\r\n", "\n" or a lone "\r", and the last one has no ending at all. Three data
  // rows remain once the comments and the blank line are skipped.
  std::string text = "#\tId\tExp\r\n\t1\t10\n\n#\tcomment inside\n\t2\t20\r\t3\t30";
  std::string error;
  ASSERT_TRUE(table.Base()->ParseData(text, false, nullptr, &error)) << error;
  EXPECT_EQ(table->Count(), 3);
  EXPECT_EQ(table->GetDataRow(3)->exp, 30);
  EXPECT_TRUE(manager.HasDataTable<DRLevel>("Extra"));
  // The name is part of a table's identity, so the unnamed table of the same row type doesn't
  // exist.
  EXPECT_FALSE(manager.HasDataTable<DRLevel>());
  EXPECT_FALSE(table.Base()->ParseData("\tx\t1\n", false, nullptr, &error));  // stoi throws
  // A second table with the same row type and name is refused with an exception.
  EXPECT_THROW(manager.CreateDataTable<DRLevel>("Extra"), fw::FrameworkException);
}

// Logs load events through member function handlers. Its own address is passed as user data, so
// "mine" shows that the request's pointer came back in the event.
struct LoadListener {
  std::vector<std::string> seen;
  void OnSuccess(void*, fw::GameEventArgs& e) {
    auto& s = static_cast<fw::LoadDataTableSuccessEventArgs&>(e);
    seen.push_back("ok " + s.DataTableAssetName + (s.UserData == this ? " mine" : ""));
  }
  void OnFailure(void*, fw::GameEventArgs& e) {
    auto& f = static_cast<fw::LoadDataTableFailureEventArgs&>(e);
    seen.push_back("fail " + f.DataTableAssetName + (f.UserData == this ? " mine" : ""));
  }
};

TEST_F(DataTableTest, ReadDataCompletesOnALaterFrameWithItsUserData) {
  namespace fs = std::filesystem;
  TempDir dir("fw_dt");
  fs::create_directories(dir / "GameMain/DataTables");
  std::ofstream(dir / "GameMain/DataTables/Level.bytes", std::ios::binary)
      << Bytes({0x03, 0x03, 0x96, 0x01});
  // Makes the "Assets/" part of the asset name refer to the temporary directory, where Level.bytes
  // has just been written.
  fw::Paths::SetAssetsDir(dir.string());

  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  LoadListener listener;
  events.Subscribe(fw::LoadDataTableSuccessEventArgs::EventId,
                   fw::EventHandler(&listener, &LoadListener::OnSuccess));
  events.Subscribe(fw::LoadDataTableFailureEventArgs::EventId,
                   fw::EventHandler(&listener, &LoadListener::OnFailure));
  auto table = manager.CreateDataTable<DRLevel>();
  table->ReadData("Assets/GameMain/DataTables/Level.bytes", 100, &listener);
  // Needs a name of its own, because the unnamed table of this row type is already taken.
  auto missing = manager.CreateDataTable<DRLevel>("Missing");
  missing->ReadData("Assets/GameMain/DataTables/Missing.bytes", 100, &listener);
  fw::ModuleRegistry::Update(0.016f, 0.016f);  // the frame of the request
  EXPECT_TRUE(listener.seen.empty());
  // The rows must not appear before the event does.
  EXPECT_EQ(table->Count(), 0);
  fw::ModuleRegistry::Update(0.016f, 0.016f);
  EXPECT_EQ(listener.seen,
            (std::vector<std::string>{"ok Assets/GameMain/DataTables/Level.bytes mine",
                                      "fail Assets/GameMain/DataTables/Missing.bytes mine"}));
  EXPECT_EQ(table->GetDataRow(3)->exp, 150);
}

TEST_F(DataTableTest, DestroyingATableDropsItsPendingRead) {
  auto table = manager.CreateDataTable<DRLevel>();
  // No file is set up, since the read is dropped before it could finish.
  table->ReadData("Assets/GameMain/DataTables/Level.bytes");
  EXPECT_TRUE(manager.DestroyDataTable<DRLevel>());
  EXPECT_EQ(manager.PendingReadCount(), 0);
  // Two updates are what a read takes to complete, so a request left behind would reach the
  // destroyed table here.
  fw::ModuleRegistry::Update(0.016f, 0.016f);
  fw::ModuleRegistry::Update(0.016f, 0.016f);
}

}  // namespace
