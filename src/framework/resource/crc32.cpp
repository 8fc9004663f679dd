/*
 * Computes zlib's CRC-32 over the input in pieces of at most 2^30 bytes.
 */
#include "framework/resource/crc32.h"

#include <zlib.h>

namespace fw {

uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {  // zlib takes lengths as uInt
    uInt chunk = left > (1u << 30) ? (1u << 30) : static_cast<uInt>(left);
    // Passing the running value back in continues the same checksum, so the piece size does not
    // affect the result.
    crc = crc32(crc, data, chunk);
    data += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace fw
