#pragma once
// The 7-bit encoded int32 of table files: 7 value bits per byte, lowest group first, high bit set
// when another byte follows, at most 5 bytes; the 32-bit two's-complement value is encoded, so
// -1 is FF FF FF FF 0F.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fw {

// Reads at data[pos] (pos < size); advances pos. False for a value cut short by the end or a
// fifth byte that asks for a sixth.
bool Read7BitEncodedInt(const uint8_t* data, size_t size, size_t& pos, int32_t& value);
// Writes the encoding of value into out; the number of bytes written (1 to 5).
size_t Encode7BitEncodedInt(int32_t value, uint8_t (&out)[5]);
// Appends the encoding of value to a byte string or a byte vector (table files, tests, tools).
template <class Bytes>
void Write7BitEncodedInt(Bytes& out, int32_t value) {
  uint8_t bytes[5];
  const size_t count = Encode7BitEncodedInt(value, bytes);
  out.insert(out.end(), bytes, bytes + count);
}

}  // namespace fw
