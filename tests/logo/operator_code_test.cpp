// Operator codes as the network writes them, and the three bytes of TS 24.008 an operator
// logo carries: the digit pairs swapped, F in place of a two-digit MNC's third digit.
#include "logo/operator_code.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace logo {
namespace {

using Identity = std::array<std::uint8_t, 3>;

// Each case is checked three ways: numbers, identity bytes and the text written back unchanged.
// For 262-42 the bytes are 0x62 (country digits two then one), 0xF2 (F for the absent third MNC
// digit, then country digit three) and 0x24 (MNC digits two then one).
TEST(OperatorCode, TextGivesTheNetworksIdentityKeepingTheDigitsOfItsMnc) {
  struct Case {
    std::string text;
    NetworkCode numbers;
    Identity identity;
  };
  for (const Case& c :
       {Case{"262-42", {262, 42}, {0x62, 0xF2, 0x24}},
        Case{"901-70", {901, 70}, {0x09, 0xF1, 0x07}},
        Case{"310-260", {310, 260}, {0x13, 0x00, 0x62}},
        // The same numbers as 310-26, and another network's code.
        Case{"310-026", {310, 26}, {0x13, 0x60, 0x20}},
        Case{"310-26", {310, 26}, {0x13, 0xF0, 0x62}}, Case{"001-01", {1, 1}, {0x00, 0xF1, 0x10}},
        Case{"999-99", {999, 99}, {0x99, 0xF9, 0x99}},
        Case{"000-01", {0, 1}, {0x00, 0xF0, 0x10}}}) {
    SCOPED_TRACE(c.text);
    const std::optional<OperatorCode> code = OperatorCode::FromText(c.text);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->Numbers(), c.numbers);
    // 310-026 and 310-26 share numbers but differ here: the leading zero makes a three-digit MNC,
    // so the middle byte is 0x60, not 0xF0.
    EXPECT_EQ(code->NetworkIdentity(), c.identity);
    EXPECT_EQ(code->Text(), c.text);
  }
}

// 000-00 and 000-000 are refused though 000-01 parses; the last text keeps its trailing NUL
// because it is built with an explicit length.
TEST(OperatorCode, TextOfAnyOtherShapeAndTheCodeOfNoNetworkAreRefused) {
  for (const std::string& text : std::vector<std::string>{
           "000-00", "000-000", "26-242", "262-4", "262-4x", "262-4222", "2624-2", "262 42",
           "262_42", "262-42 ", " 262-42", "+62-42", "262-+4", "262--4", "262-", "-262", "", "x",
           std::string("262-4\0", 6)}) {
    EXPECT_FALSE(OperatorCode::FromText(text).has_value()) << text;
  }
}

// From numbers the MNC width follows its value: below 100 it takes two digits (310-99, 001-01),
// otherwise three; 0-0 and parts of 1000 or more are refused.
TEST(OperatorCode, NumbersOfAFileTakeTwoMncDigitsBelowAHundred) {
  struct Case {
    NetworkCode numbers;
    std::optional<std::string> text;
  };
  for (const Case& c :
       {Case{{262, 42}, "262-42"}, Case{{310, 260}, "310-260"}, Case{{1, 1}, "001-01"},
        Case{{310, 99}, "310-99"}, Case{{310, 100}, "310-100"}, Case{{999, 999}, "999-999"},
        Case{{0, 0}, std::nullopt}, Case{{1000, 1}, std::nullopt}, Case{{262, 1000}, std::nullopt},
        Case{{0xFFFF, 0xFFFF}, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.numbers.country) + "-" + std::to_string(c.numbers.network));
    const std::optional<OperatorCode> code = OperatorCode::FromNumbers(c.numbers);
    ASSERT_EQ(code.has_value(), c.text.has_value());
    if (code) {
      EXPECT_EQ(code->Text(), *c.text);
      EXPECT_EQ(code->Numbers(), c.numbers);
      // The written text parses back to an equal code.
      EXPECT_EQ(OperatorCode::FromText(*c.text), code);
    }
  }
}

}  // namespace
}  // namespace logo
