// Fixed-width numbers: big-endian, the byte order of Palm OS databases (and of PNG headers),
// and little-endian, the byte order of the Nokia files' headers (and of GIF and BMP headers).
//
// Every multi-byte number the program reads or writes goes through these helpers, one byte
// at a time, whatever the byte order of the machine.
#pragma once

#include <cstdint>
#include <span>

namespace logo {

inline void EncodeFixed16(std::span<std::uint8_t, 2> out, std::uint16_t value) {
  out[0] = static_cast<std::uint8_t>(value >> 8);
  out[1] = static_cast<std::uint8_t>(value);
}

inline void EncodeFixed32(std::span<std::uint8_t, 4> out, std::uint32_t value) {
  out[0] = static_cast<std::uint8_t>(value >> 24);
  out[1] = static_cast<std::uint8_t>(value >> 16);
  out[2] = static_cast<std::uint8_t>(value >> 8);
  out[3] = static_cast<std::uint8_t>(value);
}

// Low byte first.
inline void EncodeFixed16LittleEndian(std::span<std::uint8_t, 2> out, std::uint16_t value) {
  out[0] = static_cast<std::uint8_t>(value);
  out[1] = static_cast<std::uint8_t>(value >> 8);
}

inline std::uint16_t DecodeFixed16(std::span<const std::uint8_t, 2> in) {
  return static_cast<std::uint16_t>((in[0] << 8) | in[1]);
}

inline std::uint32_t DecodeFixed32(std::span<const std::uint8_t, 4> in) {
  return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) |
         std::uint32_t{in[3]};
}

// Low byte first.
inline std::uint16_t DecodeFixed16LittleEndian(std::span<const std::uint8_t, 2> in) {
  return static_cast<std::uint16_t>(in[0] | (in[1] << 8));
}

// Low byte first.
inline std::uint32_t DecodeFixed32LittleEndian(std::span<const std::uint8_t, 4> in) {
  return std::uint32_t{in[0]} | (std::uint32_t{in[1]} << 8) | (std::uint32_t{in[2]} << 16) |
         (std::uint32_t{in[3]} << 24);
}

}  // namespace logo
