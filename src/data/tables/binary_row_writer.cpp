/*
 * Appends cells to a growing byte vector in the layouts that the row reader expects. Nothing marks
 * a cell's type or name, so the calls must follow the order in which the cells will be read.
 */
#include "data/tables/binary_row_writer.h"

#include <cstring>

#include "framework/datatable/seven_bit_int.h"

namespace Ombrel {

void BinaryRowWriter::Write7BitEncodedInt(int32_t value) { fw::Write7BitEncodedInt(bytes_, value); }

void BinaryRowWriter::WriteByte(uint8_t value) { bytes_.push_back(value); }

void BinaryRowWriter::WriteBoolean(bool value) { bytes_.push_back(value ? 1 : 0); }

void BinaryRowWriter::WriteInt32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  // Low byte first on any machine: 300 becomes 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryRowWriter::WriteInt64(int64_t value) {
  uint64_t v = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryRowWriter::WriteSingle(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteInt32(static_cast<int32_t>(bits));
}

void BinaryRowWriter::WriteString(std::string_view value) {
  // The prefix counts bytes, not characters, and no terminator follows.
  Write7BitEncodedInt(static_cast<int32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void BinaryRowWriter::WriteInt32Array(const std::vector<int32_t>& values) {
  // The count and the elements take four bytes each, unlike single Int columns, which are 7-bit
  // encoded.
  WriteInt32(static_cast<int32_t>(values.size()));
  for (int32_t v : values) WriteInt32(v);
}

void AppendFramedRow(std::vector<uint8_t>& file, const std::vector<uint8_t>& row) {
  // A separate writer encodes the prefix, as its size varies: a 300-byte row gets the two bytes AC
  // 02 in front.
  BinaryRowWriter length;
  length.Write7BitEncodedInt(static_cast<int32_t>(row.size()));
  file.insert(file.end(), length.Bytes().begin(), length.Bytes().end());
  file.insert(file.end(), row.begin(), row.end());
}

}  // namespace Ombrel
