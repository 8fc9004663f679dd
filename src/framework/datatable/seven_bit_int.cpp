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

void Write7BitEncodedInt(std::string& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

}  // namespace fw
