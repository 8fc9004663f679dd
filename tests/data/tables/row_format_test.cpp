// The binary and text cell encodings and their framing faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "data/tables/binary_reader_extension.h"
#include "data/tables/binary_row_reader.h"
#include "data/tables/binary_row_writer.h"
#include "data/tables/dr_hero_level.h"
#include "data/tables/row_classes.h"
#include "data/tables/table_error.h"
#include "framework/datatable/data_table_manager.h"

namespace Ombrel {
namespace {

using Bytes = std::vector<uint8_t>;

// A reader that owns its bytes, so that a test can read a literal in place.
struct OwnedReader : BinaryRowReader {
  // The base is constructed before the member bytes exists, so it starts on a null, empty range
  // and is pointed at the buffer in the body.
  explicit OwnedReader(Bytes b) : BinaryRowReader(nullptr, 0, 0), bytes(std::move(b)) {
    // Only the base part is assigned. The range runs from 0 to bytes.size(), so a read past the
    // literal fails as it would at the end of a row.
    static_cast<BinaryRowReader&>(*this) = BinaryRowReader(bytes.data(), 0, bytes.size());
  }
  // A copy's base would still point into the source's buffer. Declaring this also removes the
  // implicit move, so ReaderOf depends on its result being built in place.
  OwnedReader(const OwnedReader&) = delete;
  Bytes bytes;
};
OwnedReader ReaderOf(Bytes b) { return OwnedReader(std::move(b)); }

// Each case runs in both directions. 150 is 0x96 0x01: the low seven bits 0x16 (22) with the
// continue bit set, then 1 * 128. Negative values are encoded as their unsigned 32-bit pattern and
// take five bytes, the fifth holding the top four bits, so -1 ends in 0x0F.
TEST(SevenBitIntTest, EncodesAndDecodesTheListedValues) {
  const struct {
    int32_t value;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {150, {0x96, 0x01}},
      {300, {0xAC, 0x02}},
      {16384, {0x80, 0x80, 0x01}},
      {2147483647, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {std::numeric_limits<int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
  };
  for (const auto& c : cases) {
    BinaryRowWriter w;
    w.Write7BitEncodedInt(c.value);
    EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
    auto r = ReaderOf(c.bytes);
    EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
    // Nothing may be left over: decoding ends at the first byte whose high bit is clear.
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(SevenBitIntTest, FailsOnASixthByteAndOnATruncatedValue) {
  // The sixth byte is present, so this failure comes from the limit of five bytes and not from
  // running out of input.
  EXPECT_THROW(ReaderOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).Read7BitEncodedInt(), DataTableError);
  // 0x96 has its high bit set and so promises another byte, which the row does not have.
  EXPECT_THROW(ReaderOf({0x96}).Read7BitEncodedInt(), DataTableError);
  EXPECT_THROW(ReaderOf({}).Read7BitEncodedInt(), DataTableError);
}

TEST(BinaryCellTest, FloatBoolAndStringEncodings) {
  BinaryRowWriter w;
  w.WriteSingle(0.5f);
  // 0.5f has the bit pattern 0x3F000000, stored with the lowest byte first.
  EXPECT_EQ(w.Bytes(), (Bytes{0x00, 0x00, 0x00, 0x3F}));
  EXPECT_EQ(ReaderOf({0x00, 0x00, 0x00, 0x3F}).ReadSingle(), 0.5f);

  EXPECT_TRUE(ReaderOf({0x01}).ReadBoolean());
  // Any non-zero byte reads as true, not just 1.
  EXPECT_TRUE(ReaderOf({0x02}).ReadBoolean());
  EXPECT_FALSE(ReaderOf({0x00}).ReadBoolean());

  auto empty = ReaderOf({0x00});
  EXPECT_EQ(empty.ReadString(), "");
  EXPECT_EQ(empty.Remaining(), 0u);
  // The length prefix counts bytes, not characters: 3 covers 'a' and the two UTF-8 bytes of one
  // accented letter.
  EXPECT_EQ(ReaderOf({0x03, 'a', 0xC3, 0xA9}).ReadString(), "a\xC3\xA9");
}

TEST(BinaryCellTest, StringLengthFaultsFailWithoutReadingOrAllocating) {
  // Negative, longer than the row, and a huge length that must not be allocated.
  EXPECT_THROW(ReaderOf({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}).ReadString(), DataTableError);
  EXPECT_THROW(ReaderOf({0x05, 'a', 'b'}).ReadString(), DataTableError);
  // The prefix decodes to 2147483647 while one byte is left, so the length must be compared with
  // the remaining bytes before a buffer is sized from it.
  EXPECT_THROW(ReaderOf({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}).ReadString(), DataTableError);
}

TEST(BinaryCellTest, IntArrays) {
  // An array count is a fixed four-byte integer, unlike the variable-length prefix of a string.
  auto empty = ReaderOf({0x00, 0x00, 0x00, 0x00});
  EXPECT_TRUE(BinaryReaderExtension::ReadInt32Array(empty).empty());

  Bytes two = {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  auto r = ReaderOf(two);
  EXPECT_EQ(BinaryReaderExtension::ReadInt32Array(r), (std::vector<int32_t>{1, 2}));
  BinaryRowWriter w;
  w.WriteInt32Array({1, 2});
  EXPECT_EQ(w.Bytes(), two);

  // A count below 1 is an empty array and reads no elements.
  auto negative = ReaderOf({0xFF, 0xFF, 0xFF, 0xFF, 0x07});
  EXPECT_TRUE(BinaryReaderExtension::ReadInt32Array(negative).empty());
  // The count took the first four bytes (-1), and 0x07 stays unread.
  EXPECT_EQ(negative.Remaining(), 1u);

  // More elements than the row holds, and a huge count: fail before allocating.
  auto shortRow = ReaderOf({0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  // Two elements need 8 bytes and only 4 follow the count.
  EXPECT_THROW(BinaryReaderExtension::ReadInt32Array(shortRow), DataTableError);
  auto huge = ReaderOf({0xFF, 0xFF, 0xFF, 0x7F});
  // 2147483647 elements of 4 bytes is a size that does not fit in 32 bits, so the check must not
  // be done in 32-bit arithmetic.
  EXPECT_THROW(BinaryReaderExtension::ReadInt32Array(huge), DataTableError);
  auto hugeStrings = ReaderOf({0xFF, 0xFF, 0xFF, 0x7F, 0x00});
  // Every string takes at least its one-byte length prefix, so this count cannot fit in the single
  // byte left.
  EXPECT_THROW(BinaryReaderExtension::ReadStringArray(hugeStrings), DataTableError);
}

TEST(BinaryCellTest, UnusedCompositeReaders) {
  BinaryRowWriter w;
  for (uint8_t b : {10, 20, 30, 40}) w.WriteByte(b);
  for (float f : {1.0f, 2.0f, 3.0f, 4.0f}) w.WriteSingle(f);
  w.WriteInt64(637134336000000000);
  // This is the count that ReadStringArray reads before the two strings. The writes above and
  // below must keep the order of the reads.
  w.WriteInt32(2);
  w.WriteString("x");
  w.WriteString("");
  auto r = ReaderOf(w.Bytes());
  EXPECT_EQ(BinaryReaderExtension::ReadColor32(r), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(BinaryReaderExtension::ReadRect(r), (eng::Rect{1, 2, 3, 4}));
  EXPECT_EQ(BinaryReaderExtension::ReadDateTime(r), 637134336000000000);
  EXPECT_EQ(BinaryReaderExtension::ReadStringArray(r), (std::vector<std::string>{"x", ""}));
  EXPECT_EQ(r.Remaining(), 0u);
}

// Reads a whole HeroLevel file through the framework's table reader.
struct HeroLevelFile {
  // The row classes are registered first because the table is created from a class name. Each
  // instance registers them again, so registration has to tolerate being repeated.
  HeroLevelFile() {
    RegisterDataRowClasses();
    table = manager.CreateDataTable("Ombrel.DRHeroLevel", "");
  }
  // Returns false and fills error on a fault. The view does not copy the file's bytes, so they
  // must outlive the call.
  bool Parse(const Bytes& file, bool binary = true) {
    return table->ParseData(
        std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), binary, nullptr,
        &error);
  }
  bool ParseText(std::string_view text) { return table->ParseData(text, false, nullptr, &error); }
  // Takes a position in the table, not an Id. The cast is unchecked and relies on the table having
  // been created for DRHeroLevel.
  const DRHeroLevel& Row(int i) const { return static_cast<const DRHeroLevel&>(*table->Rows()[i]); }
  fw::DataTableManager manager;
  fw::DataTableBase* table = nullptr;
  std::string error;
};

TEST(HeroLevelRowTest, WorkedExampleInBothEncodings) {
  // Row length 3, then Id 3, then Exp 150 in two bytes.
  Bytes file = {0x03, 0x03, 0x96, 0x01};
  HeroLevelFile binary;
  ASSERT_TRUE(binary.Parse(file)) << binary.error;
  ASSERT_EQ(binary.table->Count(), 1);
  EXPECT_EQ(binary.Row(0).Id(), 3);
  EXPECT_EQ(binary.Row(0).Exp(), 150);

  DRHeroLevel text;
  ASSERT_TRUE(text.ParseDataRow("\t3\t150", nullptr));
  EXPECT_EQ(text.Id(), 3);
  EXPECT_EQ(text.Exp(), 150);

  BinaryRowWriter w;
  text.WriteDataRow(w);
  Bytes written;
  // WriteDataRow emits only the fields; the leading length byte is added here.
  AppendFramedRow(written, w.Bytes());
  EXPECT_EQ(written, file);
}

TEST(HeroLevelRowTest, ReadingPastTheStatedLengthFails) {
  Bytes row = {0x03, 0x96, 0x01};
  DRHeroLevel r;
  // The third byte is in the buffer but outside the stated length of 2, so the bound is the row's
  // and not the buffer's.
  EXPECT_THROW(r.ParseDataRow(row.data(), 0, 2, nullptr), DataTableError);
  HeroLevelFile file;
  EXPECT_FALSE(file.Parse({0x02, 0x03, 0x96, 0x01}));  // the row states 2 bytes; Exp needs a third
}

TEST(TableFileTest, SurplusRowBytesAreSkippedAndTheNextRowFollowsTheStatedLength) {
  // First row states 5 bytes but its fields take 3; the second row starts after all 5.
  HeroLevelFile file;
  ASSERT_TRUE(file.Parse({0x05, 0x03, 0x96, 0x01, 0xEE, 0xEE, 0x02, 0x04, 0x07})) << file.error;
  ASSERT_EQ(file.table->Count(), 2);
  EXPECT_EQ(file.Row(0).Exp(), 150);
  EXPECT_EQ(file.Row(1).Id(), 4);
  // After the first row the next length is read at offset 6 (0x02). Continuing from where the
  // fields ended would take 0xEE for a length.
  EXPECT_EQ(file.Row(1).Exp(), 7);
}

TEST(TableFileTest, FramingFaultsFailTheTable) {
  const Bytes cases[] = {
      {0x09, 0x03, 0x96, 0x01},                    // row longer than the file
      {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00},        // negative row length
      {0xFF, 0xFF, 0xFF, 0xFF, 0x07},              // huge row length
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00},  // sixth varint byte in the length
      {0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // sixth varint byte in the Id
      {0x02, 0x01, 0x02, 0x02, 0x01, 0x03},        // a repeated id
  };
  for (const auto& bytes : cases) {
    // A new table for each case, so that no row or error text carries over from the one before.
    HeroLevelFile file;
    EXPECT_FALSE(file.Parse(bytes));
    EXPECT_FALSE(file.error.empty());
  }
}

TEST(TableFileTest, TextRowsSkipBlankAndCommentLines) {
  HeroLevelFile file;
  // The lines end in CR LF, LF and a lone CR, and the last one has no line break at all.
  ASSERT_TRUE(file.ParseText("#\tId\tExp\r\n\t1\t10\n\n#\tnote\r\t2\t20\r\n \t3\t30"))
      << file.error;
  ASSERT_EQ(file.table->Count(), 3);
  EXPECT_EQ(file.Row(1).Exp(), 20);
  EXPECT_EQ(file.Row(2).Id(), 3);  // a line beginning with a space is a row (cell 0 is " ")
  HeroLevelFile bad;
  EXPECT_FALSE(bad.ParseText("\t1\t10\n\t2\tTwenty"));
  // The message counts lines from 1.
  EXPECT_NE(bad.error.find("Line 2"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace Ombrel
