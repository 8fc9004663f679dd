#pragma once
// FNV-1a, 64 bits: a fixed, documented hash of bytes (std::hash differs between libraries), for
// stream names and run logs that must hash the same everywhere.
#include <cstdint>
#include <string_view>

namespace eng {

constexpr uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace eng
