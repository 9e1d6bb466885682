// Big-endian numbers: high byte first whatever the machine, every bit in its place.
#include "logo/byte_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace logo {
namespace {

TEST(ByteOrder, SixteenBitNumbersAreHighByteFirstAndReadBack) {
  struct Case {
    std::uint16_t value;
    std::array<std::uint8_t, 2> bytes;
  };
  for (const Case& c :
       {Case{0x0000, {0x00, 0x00}}, Case{0x00FF, {0x00, 0xFF}}, Case{0xFF00, {0xFF, 0x00}},
        Case{0x1234, {0x12, 0x34}}, Case{0xFFFF, {0xFF, 0xFF}}}) {
    SCOPED_TRACE(c.value);
    std::array<std::uint8_t, 2> out{};
    EncodeFixed16(out, c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(DecodeFixed16(c.bytes), c.value);
  }
}

TEST(ByteOrder, ThirtyTwoBitNumbersAreHighByteFirst) {
  struct Case {
    std::uint32_t value;
    std::array<std::uint8_t, 4> bytes;
  };
  for (const Case& c :
       {Case{0x00000000, {0x00, 0x00, 0x00, 0x00}}, Case{0x004004D2, {0x00, 0x40, 0x04, 0xD2}},
        Case{0x80000001, {0x80, 0x00, 0x00, 0x01}}, Case{0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}}}) {
    SCOPED_TRACE(c.value);
    std::array<std::uint8_t, 4> out{};
    EncodeFixed32(out, c.value);
    EXPECT_EQ(out, c.bytes);
  }
}

}  // namespace
}  // namespace logo
