#pragma once
// Reads the cells of one binary row. The bytes come from a file, so every length is
// checked against what remains of the row before anything is read or allocated.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Ombrel {

class BinaryRowReader {
 public:
  // A reader over exactly `length` bytes of `bytes` starting at `start`.
  BinaryRowReader(const uint8_t* bytes, size_t start, size_t length);

  // 7 value bits per byte, lowest group first; at most five bytes.
  int32_t Read7BitEncodedInt();
  uint8_t ReadByte();
  // One byte: 0 is false, any other value true.
  bool ReadBoolean();
  // Little-endian two's complement.
  int32_t ReadInt32();
  int64_t ReadInt64();
  // Little-endian IEEE 754 single.
  float ReadSingle();
  // 7-bit byte count, then that many bytes of UTF-8.
  std::string ReadString();

  size_t Position() const { return pos_; }
  size_t Remaining() const { return length_ - pos_; }
  // Fails unless `count` more bytes remain.
  void Require(size_t count) const;

  // Decodes a 7-bit int from data[pos..size) and moves pos past it (table framing uses it).
  static int32_t Decode7BitInt(const uint8_t* data, size_t size, size_t& pos);

 private:
  const uint8_t* data_;
  size_t length_;
  size_t pos_ = 0;
};

}  // namespace Ombrel
