/*
 * Parses, prints and encodes operator codes kept as single decimal digits, three for the country
 * and two or three for the network, with the network's digit count stored beside them. FromText
 * and FromNumbers are the only ways to make one, and both refuse 000-00; Numbers, Text and
 * NetworkIdentity read the digits back.
 */
#include "logo/operator_code.h"

namespace logo {
namespace {

constexpr std::uint16_t kMaxThreeDigits = 999;
constexpr std::uint8_t kFillerDigit = 0xF;

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Reads the first count digits as one decimal number: {3,1,0} with count 3 gives 310.
std::uint16_t NumberOf(const std::array<std::uint8_t, 3>& digits, int count) {
  std::uint16_t number = 0;
  for (int i = 0; i < count; ++i) {
    number = static_cast<std::uint16_t>(number * 10 + digits[static_cast<std::size_t>(i)]);
  }
  return number;
}

// Splits number into count digits, most significant first: 26 with count 2 gives {2,6}.
std::array<std::uint8_t, 3> DigitsOf(std::uint16_t number, int count) {
  std::array<std::uint8_t, 3> digits{};
  for (int i = count - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(number % 10);
    number = static_cast<std::uint16_t>(number / 10);
  }
  return digits;
}

std::uint8_t Pair(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint8_t>(high << 4 | low);
}

}  // namespace

std::optional<OperatorCode> OperatorCode::FromText(std::string_view text) {
  // Seven characters give a three-digit network code and six a two-digit one, so leading zeros
  // stay.
  if (text.size() < 6 || text.size() > 7 || text[3] != '-') {
    return std::nullopt;
  }
  const std::string_view country = text.substr(0, 3);
  const std::string_view network = text.substr(4);
  if (!AllDigits(country) || !AllDigits(network)) {
    return std::nullopt;
  }
  OperatorCode code;
  code.network_digits_ = static_cast<int>(network.size());
  for (std::size_t i = 0; i < 3; ++i) {
    code.country_[i] = static_cast<std::uint8_t>(country[i] - '0');
  }
  for (std::size_t i = 0; i < network.size(); ++i) {
    code.network_[i] = static_cast<std::uint8_t>(network[i] - '0');
  }
  // Compared as numbers, so 000-000 is refused along with 000-00.
  if (code.Numbers() == NetworkCode{}) {
    return std::nullopt;
  }
  return code;
}

std::optional<OperatorCode> OperatorCode::FromNumbers(NetworkCode numbers) {
  if (numbers == NetworkCode{} || numbers.country > kMaxThreeDigits ||
      numbers.network > kMaxThreeDigits) {
    return std::nullopt;
  }
  OperatorCode code;
  // The two-digit form is chosen below 100, so the numbers of 310-026 come back as 310-26.
  code.network_digits_ = numbers.network >= 100 ? 3 : 2;
  code.country_ = DigitsOf(numbers.country, 3);
  code.network_ = DigitsOf(numbers.network, code.network_digits_);
  return code;
}

NetworkCode OperatorCode::Numbers() const {
  return NetworkCode{NumberOf(country_, 3), NumberOf(network_, network_digits_)};
}

std::string OperatorCode::Text() const {
  std::string text;
  for (std::uint8_t digit : country_) {
    text += static_cast<char>('0' + digit);
  }
  text += '-';
  for (int i = 0; i < network_digits_; ++i) {
    text += static_cast<char>('0' + network_[static_cast<std::size_t>(i)]);
  }
  return text;
}

std::array<std::uint8_t, 3> OperatorCode::NetworkIdentity() const {
  // For 262-42: Pair(6,2), Pair(F,2), Pair(2,4) give 62 F2 24.
  const std::uint8_t third_network_digit = network_digits_ == 3 ? network_[2] : kFillerDigit;
  return {Pair(country_[1], country_[0]), Pair(third_network_digit, country_[2]),
          Pair(network_[1], network_[0])};
}

}  // namespace logo
