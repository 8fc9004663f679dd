#pragma once
// CRC-32 (the zlib polynomial) of resource files and version lists: small enough to travel as the
// int hash codes of the version information, and the same value the build tools write.
#include <cstdint>
#include <string_view>

namespace fw {

uint32_t Crc32(std::string_view bytes);

}  // namespace fw
