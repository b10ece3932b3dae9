#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The CRC-32 (IEEE 802.3) of a name, read as a signed number.
constexpr int NameHash(std::string_view name) {
  uint32_t crc = ~0u;
  for (const char byte : name) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
  }
  return static_cast<int>(~crc);
}

}  // namespace platform
