// ShortMessage: one short message as the network carries it to a phone, ready to be printed or
// handed to an SMSC: the user data header, its length byte first, and the user data after it,
// sent as 8-bit data. A message for a phone's port (an operator logo, a caller group graphic)
// always has a header; the SMSC is told so by the UDH indicator of the submit.
#pragma once

#include <cstdint>
#include <vector>

namespace logo {

// 8-bit data of message class 1 (stored by the phone's own software, not shown as text).
inline constexpr std::uint8_t kEightBitClassOneCoding = 0xF5;

struct ShortMessage {
  std::vector<std::uint8_t> header;     // the user data header, with its length byte first
  std::vector<std::uint8_t> user_data;  // what follows the header in the message
  std::uint8_t data_coding = kEightBitClassOneCoding;

  friend bool operator==(const ShortMessage&, const ShortMessage&) = default;
};

}  // namespace logo
