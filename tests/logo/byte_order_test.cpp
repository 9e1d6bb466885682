// Fixed-width numbers in both byte orders, whatever the machine, every bit in its place.
#include "logo/byte_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

namespace logo {
namespace {

// Each case is checked both ways: encoding into a zeroed buffer must give the listed bytes, and
// decoding those bytes must give the value back, so a swapped byte order in either direction
// fails.
TEST(ByteOrder, SixteenBitNumbersAreHighByteFirstAndReadBack) {
  struct Case {
    std::uint16_t value;
    std::array<std::uint8_t, 2> bytes;
  };
  for (const Case& c :
       {Case{0x0000, {0x00, 0x00}}, Case{0x00FF, {0x00, 0xFF}}, Case{0xFF00, {0xFF, 0x00}},
        Case{0x1234, {0x12, 0x34}}, Case{0xFFFF, {0xFF, 0xFF}}}) {
    // Any expectation that fails inside the loop is reported with this case's value.
    SCOPED_TRACE(c.value);
    std::array<std::uint8_t, 2> out{};
    EncodeFixed16(out, c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(DecodeFixed16(c.bytes), c.value);
  }
}

TEST(ByteOrder, ThirtyTwoBitNumbersAreHighByteFirstAndReadBack) {
  struct Case {
    std::uint32_t value;
    std::array<std::uint8_t, 4> bytes;
  };
  // 0x80000001 sets only the top and bottom bits, so a shift that drops or moves either end shows
  // up.
  for (const Case& c :
       {Case{0x00000000, {0x00, 0x00, 0x00, 0x00}}, Case{0x004004D2, {0x00, 0x40, 0x04, 0xD2}},
        Case{0x80000001, {0x80, 0x00, 0x00, 0x01}}, Case{0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}}}) {
    SCOPED_TRACE(c.value);
    std::array<std::uint8_t, 4> out{};
    EncodeFixed32(out, c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(DecodeFixed32(c.bytes), c.value);
  }
}

TEST(ByteOrder, LittleEndianNumbersAreLowByteFirst) {
  struct Case {
    std::uint32_t value;
    std::array<std::uint8_t, 4> bytes;
  };
  for (const Case& c :
       {Case{0x00000000, {0x00, 0x00, 0x00, 0x00}}, Case{0x0000000E, {0x0E, 0x00, 0x00, 0x00}},
        Case{0x80000001, {0x01, 0x00, 0x00, 0x80}}, Case{0x12345678, {0x78, 0x56, 0x34, 0x12}},
        Case{0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DecodeFixed32LittleEndian(c.bytes), c.value);
    // Only a 16-bit little-endian encoder is exercised: the cast keeps the value's low half, whose
    // two bytes must equal the first two of the 32-bit case; 0x12345678 gives 0x5678 and bytes
    // 0x78, 0x56.
    const auto low = static_cast<std::uint16_t>(c.value);
    std::array<std::uint8_t, 2> out{};
    EncodeFixed16LittleEndian(out, low);
    EXPECT_EQ(out[0], c.bytes[0]);
    EXPECT_EQ(out[1], c.bytes[1]);
    // first<2>() views the case's first two bytes as a fixed-size span, the width the 16-bit
    // decoder reads.
    EXPECT_EQ(DecodeFixed16LittleEndian(std::span(c.bytes).first<2>()), low);
  }
}

}  // namespace
}  // namespace logo
