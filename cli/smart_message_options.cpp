/*
 * Declares the Smart Messaging options and reads what was given as a message kind, a form, a
 * network code and a reference. Each text is kept as given and checked while parsing by a
 * validator built from the same word table, or from ReferenceOf, that later reads it. Declare must
 * run before Check or Messages, which read the Option pointers it stores. Check refuses
 * combinations that parsing cannot see, and Messages takes --network before the picture's own
 * code.
 */
#include "cli/smart_message_options.h"

#include <sys/random.h>

#include <array>
#include <ctime>
#include <utility>

#include "cli/error_report.h"
#include "cli/picture_orientation.h"
#include "logo/operator_code.h"

namespace cli {
namespace {

// Each table holds exactly two words, which OneOf relies on when it joins words[0] and words[1]
// into its message.
template <typename Value>
using Words = std::array<std::pair<std::string_view, Value>, 2>;

constexpr Words<logo::SmartMessageKind> kKinds = {{
    {"operator", logo::SmartMessageKind::kOperatorLogo},
    {"caller", logo::SmartMessageKind::kCallerGraphic},
}};
constexpr Words<logo::SmartMessageForm> kForms = {{
    {"single", logo::SmartMessageForm::kSingle},
    {"concatenated", logo::SmartMessageForm::kConcatenated},
}};

// A linear search that must match exactly, case included, so "Operator" finds nothing.
template <typename Value>
std::optional<Value> Meaning(const Words<Value>& words, std::string_view text) {
  for (const auto& [word, meaning] : words) {
    if (word == text) {
      return meaning;
    }
  }
  return std::nullopt;
}

// A CLI11 check that accepts one of the words, with the message a user needs for anything else.
template <typename Value>
CLI::Validator OneOf(const Words<Value>& words) {
  // For kForms this gives "single or concatenated", so --form double is refused with "'double' is
  // not single or concatenated".
  const std::string choices = std::string(words[0].first) + " or " + std::string(words[1].first);
  return CLI::Validator(
      [&words, choices](const std::string& text) -> std::string {
        return Meaning(words, text) ? std::string() : "'" + text + "' is not " + choices;
      },
      "");
}

// "0" to "255" in decimal digits only: CLI11 would take "0x10" or "+3" too, and "010" as eight.
std::optional<std::uint8_t> ReferenceOf(std::string_view text) {
  // At most three digits, so number stays below 1000 and cannot overflow; an empty text and "1000"
  // are both refused here.
  if (text.empty() || text.size() > 3) {
    return std::nullopt;
  }
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    number = number * 10 + (c - '0');
  }
  // "256" passes the digit loop as 256 and is refused here, while "200" builds up as 2, 20, 200
  // and is kept.
  if (number > 255) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(number);
}

// A new reference for every logo sent, so that a phone does not join the parts of two logos
// sent one after the other. Not a secret: the system's random bytes when they can be had, the
// clock otherwise.
std::uint8_t ChosenReference() {
  std::uint8_t byte = 0;
  // With GRND_NONBLOCK, a call that would block fails instead, and the clock's low byte is used:
  // 1000 seconds gives 232.
  if (getrandom(&byte, 1, GRND_NONBLOCK) != 1) {
    byte = static_cast<std::uint8_t>(std::time(nullptr));
  }
  return byte;
}

}  // namespace

void SmartMessageOptions::Declare(CLI::App& command) {
  command
      .add_option("--as", kind_,
                  "operator or caller: an operator logo (the default) or a caller group graphic")
      ->type_name("KIND")
      ->check(OneOf(kKinds));
  command
      .add_option("--form", form_,
                  "single or concatenated: an operator logo in one message (the "
                  "default, what the phones take) or as the Smart Messaging "
                  "payload in two")
      ->type_name("FORM")
      ->check(OneOf(kForms));
  // The Option pointers are kept because their count tells whether the user gave the option; an
  // empty string cannot tell an absent option from an empty value.
  network_option_ = command
                        .add_option("--network", network_,
                                    "MCC-MNC: the network an operator logo is for, such as "
                                    "901-70 (a .nol FILE's own code when not given)")
                        ->type_name("MCC-MNC");
  reference_option_ =
      command
          .add_option("--reference", reference_,
                      "0 to 255: the reference both parts of a concatenated logo carry (chosen "
                      "anew for every logo when not given)")
          ->type_name("N")
          ->check(CLI::Validator(
              [](const std::string& text) -> std::string {
                return ReferenceOf(text) ? std::string()
                                         : "'" + text + "' is not a reference from 0 to 255";
              },
              ""));
  AddInvertFlag(command, invert_);
}

logo::SmartMessageKind SmartMessageOptions::Kind() const {
  return Meaning(kKinds, kind_).value_or(logo::SmartMessageKind::kOperatorLogo);
}

logo::SmartMessageForm SmartMessageOptions::Form() const {
  return Meaning(kForms, form_).value_or(logo::SmartMessageForm::kSingle);
}

bool SmartMessageOptions::Check(NetworkCodeSource source) const {
  const bool caller = Kind() == logo::SmartMessageKind::kCallerGraphic;
  const bool concatenated = Form() == logo::SmartMessageForm::kConcatenated;
  // The checks run in order and stop at the first refusal, so --as caller --form concatenated
  // --network 901-70 is told only about --form.
  if (caller && concatenated) {
    ReportError("--form concatenated: a caller group graphic is always one message");
    return false;
  }
  if (caller && network_option_->count() > 0) {
    ReportError("--network: a caller group graphic is for every network, it carries no code");
    return false;
  }
  if (reference_option_->count() > 0 && !concatenated) {
    ReportError("--reference: only the parts of a concatenated operator logo carry one");
    return false;
  }
  const bool network_given = network_option_->count() > 0;
  // For an operator logo, a --network that OperatorCode cannot read is refused. With no --network,
  // a database picture has no other code, while a picture file passes here and is left to
  // Messages.
  if (!caller && ((network_given && !logo::OperatorCode::FromText(network_)) ||
                  (!network_given && source == NetworkCodeSource::kOptionOnly))) {
    ReportError(kNeedsNetworkCode);
    return false;
  }
  return true;
}

std::optional<std::vector<logo::ShortMessage>> SmartMessageOptions::Messages(
    const logo::LogoBitmap& picture, std::optional<logo::NetworkCode> picture_code) const {
  if (Kind() == logo::SmartMessageKind::kCallerGraphic) {
    return std::vector<logo::ShortMessage>{logo::CallerGraphicMessage(picture)};
  }
  std::optional<logo::OperatorCode> code;
  if (network_option_->count() > 0) {
    code = logo::OperatorCode::FromText(network_);
  } else if (picture_code) {
    code = logo::OperatorCode::FromNumbers(*picture_code);
  }
  if (!code) {
    ReportError(kNeedsNetworkCode);
    return std::nullopt;
  }
  const std::uint8_t reference =
      reference_option_->count() > 0 ? *ReferenceOf(reference_) : ChosenReference();
  return logo::OperatorLogoMessages(picture, *code, Form(), reference);
}

}  // namespace cli
