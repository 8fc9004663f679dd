/*
 * Packs 32-bit integers into one to five bytes and unpacks them again, working on unsigned values
 * so that shifts stay well defined for negatives.
 */
#include "framework/datatable/seven_bit_int.h"

namespace fw {

bool Read7BitEncodedInt(const uint8_t* data, size_t size, size_t& pos, int32_t& value) {
  uint32_t result = 0;
  for (int i = 0; i < 5; ++i) {
    if (pos >= size) return false;
    uint8_t b = data[pos++];
    result |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      value = static_cast<int32_t>(result);
      return true;
    }
  }
  return false;  // the fifth byte asked for a sixth
}

// 300 becomes AC 02: the low bits 0x2C with the continue bit set, then 300 >> 7 = 2.
size_t Encode7BitEncodedInt(int32_t value, uint8_t (&out)[5]) {
  uint32_t v = static_cast<uint32_t>(value);
  size_t count = 0;
  while (v >= 0x80) {
    out[count++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out[count++] = static_cast<uint8_t>(v);
  return count;
}

}  // namespace fw
