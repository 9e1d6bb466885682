// OperatorCode: the code of the network an operator logo is for, as the network writes it: a
// country code (MCC) of three digits and a network code (MNC) of two or three. A phone shows
// an operator logo only while it is on the network of that very code, so the MNC's number of
// digits is part of the code: 310-26 and 310-026 are two codes.
//
// 000-00 names no network (it is what an operator logo file without one carries), so it is
// no OperatorCode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logo/graphic_file_writer.h"

namespace logo {

class OperatorCode {
 public:
  // "262-42", "310-260": three digits, a hyphen, two or three digits, and nothing else.
  static std::optional<OperatorCode> FromText(std::string_view text);
  // The code an operator logo file carries, as numbers: the file keeps no count of digits,
  // so an MNC below 100 is taken as two digits, the usual form, and one from 100 as three.
  // Nothing for 000-00 and for numbers of more than three digits.
  static std::optional<OperatorCode> FromNumbers(NetworkCode numbers);

  [[nodiscard]] NetworkCode Numbers() const;
  // "262-42", "310-260", "310-026".
  [[nodiscard]] std::string Text() const;
  // The three bytes of a network's identity in 3GPP TS 24.008 (the form a Smart Messaging
  // operator logo carries): MCC digit 2 and digit 1, MNC digit 3 and MCC digit 3, MNC digit 2
  // and digit 1, each pair with the second-named digit in the low half; F in place of the
  // third MNC digit of a two-digit MNC. 262-42 is 62 F2 24, 310-260 is 13 00 62.
  [[nodiscard]] std::array<std::uint8_t, 3> NetworkIdentity() const;

  friend bool operator==(const OperatorCode&, const OperatorCode&) = default;

 private:
  OperatorCode() = default;

  std::array<std::uint8_t, 3> country_{};  // digits, most significant first
  std::array<std::uint8_t, 3> network_{};  // digits, most significant first; the third unused
  int network_digits_ = 2;                 // 2 or 3
};

}  // namespace logo
