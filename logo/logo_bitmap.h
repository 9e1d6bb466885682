// LogoBitmap: the one picture size the program knows, 72 x 14 pixels of one bit.
//
// Stored as 126 bytes, 14 rows of 9 bytes, top row first. In each row byte j holds
// columns 8j to 8j+7 with the most significant bit leftmost. A set bit is a dark pixel.
// This is the layout the handheld stores in its records, so the bytes are kept as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace logo {

inline constexpr int kPictureWidth = 72;
inline constexpr int kPictureHeight = 14;
inline constexpr std::size_t kPictureRowBytes = kPictureWidth / 8;               // 9
inline constexpr std::size_t kPictureBytes = kPictureRowBytes * kPictureHeight;  // 126

struct LogoBitmap {
  std::array<std::uint8_t, kPictureBytes> bytes{};

  // row 0..13, column 0..71; out-of-range positions are a programming error.
  [[nodiscard]] bool PixelAt(int row, int column) const {
    return (bytes[ByteIndex(row, column)] & BitMask(column)) != 0;
  }
  void SetPixel(int row, int column) { bytes[ByteIndex(row, column)] |= BitMask(column); }

  [[nodiscard]] bool IsBlank() const {
    for (std::uint8_t byte : bytes) {
      if (byte != 0) {
        return false;
      }
    }
    return true;
  }

  friend bool operator==(const LogoBitmap&, const LogoBitmap&) = default;

  static constexpr std::size_t ByteIndex(int row, int column) {
    return static_cast<std::size_t>(row) * kPictureRowBytes + static_cast<std::size_t>(column / 8);
  }
  static constexpr std::uint8_t BitMask(int column) {
    return static_cast<std::uint8_t>(0x80u >> (column % 8));
  }
};

}  // namespace logo
