/*
 * Decodes primitive cells from one row, moving a position forward through borrowed bytes.
 * Fixed-size reads and strings pass through Require before they touch the data, which keeps the
 * position at or below the length, so Remaining cannot wrap. Failures throw DataTableError. The
 * bytes must outlive the reader.
 */
#include "data/tables/binary_row_reader.h"

#include <cstring>

#include "data/tables/table_error.h"
#include "framework/datatable/seven_bit_int.h"

namespace Ombrel {

BinaryRowReader::BinaryRowReader(const uint8_t* bytes, size_t start, size_t length)
    : data_(bytes + start), length_(length) {}

void BinaryRowReader::Require(size_t count) const {
  if (count > Remaining()) {
    throw DataTableError("Unable to read beyond the end of the stream.");
  }
}

// Works on a caller's buffer and position instead of the members, so it can be used without a
// reader object.
int32_t BinaryRowReader::Decode7BitInt(const uint8_t* data, size_t size, size_t& pos) {
  const size_t start = pos;
  int32_t value = 0;
  if (fw::Read7BitEncodedInt(data, size, pos, value)) return value;
  // The reader stops after five bytes when the fifth asks for a sixth; before that, at the end.
  if (pos - start == 5)
    throw DataTableError("Too many bytes in what should have been a 7-bit encoded int.");
  throw DataTableError("Unable to read beyond the end of the stream.");
}

int32_t BinaryRowReader::Read7BitEncodedInt() { return Decode7BitInt(data_, length_, pos_); }

uint8_t BinaryRowReader::ReadByte() {
  Require(1);
  return data_[pos_++];
}

bool BinaryRowReader::ReadBoolean() { return ReadByte() != 0; }

int32_t BinaryRowReader::ReadInt32() {
  Require(4);
  uint32_t v = 0;
  // Goes from the highest byte down, so the result does not depend on the machine's byte order: 2C
  // 01 00 00 gives 0x12C, which is 300.
  for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
  pos_ += 4;
  return static_cast<int32_t>(v);
}

int64_t BinaryRowReader::ReadInt64() {
  Require(8);
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
  pos_ += 8;
  return static_cast<int64_t>(v);
}

float BinaryRowReader::ReadSingle() {
  uint32_t bits = static_cast<uint32_t>(ReadInt32());
  float f;
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string BinaryRowReader::ReadString() {
  int32_t length = Read7BitEncodedInt();
  // Checked before the cast to size_t, so the message can show the negative length.
  if (length < 0) {
    throw DataTableError("Invalid string length " + std::to_string(length) + ".");
  }
  Require(static_cast<size_t>(length));
  std::string s(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(length));
  pos_ += static_cast<size_t>(length);
  return s;
}

}  // namespace Ombrel
