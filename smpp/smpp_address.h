// SmppAddress: a phone number or sender name as a submit_sm carries it, with its type of
// number (TON) and numbering plan (NPI).
//
// A destination is a phone number: "+" and digits is international (TON 1, the "+" dropped),
// digits alone are left to the SMSC (TON 0); both in the ISDN plan (NPI 1). A sender given in
// digits is the same; one with letters is an alphanumeric name (TON 5, NPI 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace smpp {

inline constexpr std::uint8_t kTonUnknown = 0;
inline constexpr std::uint8_t kTonInternational = 1;
inline constexpr std::uint8_t kTonAlphanumeric = 5;
inline constexpr std::uint8_t kNpiUnknown = 0;
inline constexpr std::uint8_t kNpiIsdn = 1;

struct SmppAddress {
  std::uint8_t ton = kTonUnknown;
  std::uint8_t npi = kNpiUnknown;
  std::string address;  // as the PDU carries it: without a "+"

  friend bool operator==(const SmppAddress&, const SmppAddress&) = default;
};

// number: an optional "+" and at least one digit, nothing else. Nothing when it is not one;
// the length is the caller's to check (kMaxAddressLength), on the address returned.
std::optional<SmppAddress> PhoneNumberAddress(std::string_view number);

// A sender: a phone number as above, or printable ASCII text (letters, digits, blanks and
// punctuation) with at least one letter, as an alphanumeric name. Nothing for anything else.
std::optional<SmppAddress> SenderAddress(std::string_view sender);

}  // namespace smpp
