/*
 * Turns user-written phone numbers and sender names into SMPP addresses with their TON and NPI,
 * and returns nullopt for anything else. SenderAddress tries the phone-number form first and falls
 * back to an alphanumeric name.
 */
#include "smpp/smpp_address.h"

#include <algorithm>

namespace smpp {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsPrintableAscii(char c) {
  return c >= ' ' && c <= '~';
}

}  // namespace

std::optional<SmppAddress> PhoneNumberAddress(std::string_view number) {
  // Only a leading '+' counts: "+4412" gives "4412" with TON 1, while "44+12" fails the digit
  // check.
  const bool international = number.starts_with('+');
  const std::string_view digits = international ? number.substr(1) : number;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
    return std::nullopt;
  }
  return SmppAddress{international ? kTonInternational : kTonUnknown, kNpiIsdn,
                     std::string(digits)};
}

std::optional<SmppAddress> SenderAddress(std::string_view sender) {
  if (std::optional<SmppAddress> number = PhoneNumberAddress(sender)) {
    return number;
  }
  // "12-34" is all printable but has no letter, so it is refused rather than sent as a name.
  if (sender.empty() || !std::all_of(sender.begin(), sender.end(), IsPrintableAscii) ||
      std::none_of(sender.begin(), sender.end(), IsLetter)) {
    return std::nullopt;
  }
  return SmppAddress{kTonAlphanumeric, kNpiUnknown, std::string(sender)};
}

}  // namespace smpp
