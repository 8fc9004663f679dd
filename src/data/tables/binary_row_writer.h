#pragma once
// Writes cells in the binary row encoding that BinaryRowReader reads; the table compiler
// and tests build rows and files with it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Ombrel {

class BinaryRowWriter {
 public:
  void Write7BitEncodedInt(int32_t value);
  void WriteByte(uint8_t value);
  void WriteBoolean(bool value);
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteSingle(float value);
  void WriteString(std::string_view value);
  void WriteInt32Array(const std::vector<int32_t>& values);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Appends one row to a table file: the row's byte length as a 7-bit int, then the row.
void AppendFramedRow(std::vector<uint8_t>& file, const std::vector<uint8_t>& row);

}  // namespace Ombrel
