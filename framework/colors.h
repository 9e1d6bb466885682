// Colour values as the drawing code writes them: 0x00BBGGRR, red in the lowest byte.
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
constexpr std::uint8_t GetRValue(COLORREF color) {
  return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GetGValue(COLORREF color) {
  return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t GetBValue(COLORREF color) {
  return static_cast<std::uint8_t>(color >> 16);
}
