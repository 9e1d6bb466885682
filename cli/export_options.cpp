/*
 * Declares export's three format options on a CLI11 command, each bound to a string member and
 * checked while parsing by the same parser that later turns it into settings. Afterwards it
 * answers which options were given and what they mean. Declare must run first, since
 * CheckFitsFormat and Settings dereference the option pointers it fills. One table of NLM type
 * names serves the check, the offered choices and the conversion.
 */
#include "cli/export_options.h"

#include "cli/option_choices.h"

#include <array>
#include <charconv>
#include <utility>

#include "cli/error_report.h"

namespace cli {
namespace {

constexpr std::array<std::pair<std::string_view, logo::NlmType>, 4> kNlmTypes = {{
    {"operator", logo::NlmType::kOperator},
    {"caller", logo::NlmType::kCaller},
    {"startup", logo::NlmType::kStartup},
    {"picture", logo::NlmType::kPicture},
}};

bool AllOf(std::string_view text, bool (*accept)(char)) {
  for (char c : text) {
    if (!accept(c)) {
      return false;
    }
  }
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <typename Number>
Number NumberOf(std::string_view text, int base) {
  Number value = 0;
  // The result of from_chars is not looked at; callers pass only text already checked to be digits
  // of the base, at most three decimal or six hex digits, which fit the Number they name.
  std::from_chars(text.data(), text.data() + text.size(), value, base);
  return value;
}

std::optional<std::uint32_t> ParseColor(std::string_view text) {
  if (text.size() != 6 || !AllOf(text, IsHexDigit)) {
    return std::nullopt;
  }
  // Six hex digits fit in 24 bits: "66CC66" gives 0x66CC66.
  return NumberOf<std::uint32_t>(text, 16);
}

// A CLI11 check that accepts what parse accepts, with the message a user needs.
template <typename Parse>
CLI::Validator Accepting(Parse parse, std::string what) {
  return CLI::Validator(
      [parse, what](const std::string& text) -> std::string {
        // CLI11 takes an empty string as acceptance and any other as the error message, e.g.
        // "'262' is not an operator code MCC-MNC such as 262-42".
        return parse(text) ? std::string() : "'" + text + "' is not " + what;
      },
      "");
}

}  // namespace

std::optional<logo::NetworkCode> ParseNetworkCode(std::string_view text) {
  const std::size_t hyphen = text.find('-');
  // find gives the first hyphen, so the country code must be exactly three characters; a missing
  // hyphen gives npos and fails here too.
  if (hyphen != 3) {
    return std::nullopt;
  }
  const std::string_view country = text.substr(0, 3);
  const std::string_view network = text.substr(4);
  if (!AllOf(country, IsDigit) || network.size() < 2 || network.size() > 3 ||
      !AllOf(network, IsDigit)) {
    return std::nullopt;
  }
  // Example: "310-260" gives country 310 and network 260; leading zeros vanish in the numbers.
  return logo::NetworkCode{NumberOf<std::uint16_t>(country, 10),
                           NumberOf<std::uint16_t>(network, 10)};
}

std::optional<images::PictureColors> ParseColors(std::string_view text) {
  // Splits at the first comma; a second comma leaves the background part too long to be six hex
  // digits.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> dark = ParseColor(text.substr(0, comma));
  const std::optional<std::uint32_t> background = ParseColor(text.substr(comma + 1));
  if (!dark || !background) {
    return std::nullopt;
  }
  return images::PictureColors{*dark, *background};
}

void ExportOptions::Declare(CLI::App& command) {
  network_option_ =
      command
          .add_option("--network", network_,
                      "MCC-MNC: the operator code a .nol file carries, such as 262-42 "
                      "(default 000-00, no network)")
          ->check(Accepting(ParseNetworkCode, "an operator code MCC-MNC such as 262-42"));
  nlm_type_option_ =
      command
          .add_option("--nlm-type", nlm_type_,
                      "operator, caller, startup or picture: the type a .nlm file declares "
                      "(default operator)")
          ->check(Accepting(
              [](std::string_view text) {
                for (const auto& [name, type] : kNlmTypes) {
                  if (name == text) {
                    return true;
                  }
                }
                return false;
              },
              "an NLM type (operator, caller, startup or picture)"));
  std::vector<std::string> nlm_types;
  for (const auto& [name, type] : kNlmTypes) {
    nlm_types.emplace_back(name);
  }
  WithChoices(nlm_type_option_, std::move(nlm_types));
  colors_option_ =
      command
          .add_option("--colors", colors_,
                      "FG,BG: the dark and background colours of a .png or .bmp file as six hex "
                      "digits each, such as 000000,66CC66 (default 000000,FFFFFF)")
          ->check(Accepting(ParseColors, "two colours FG,BG such as 000000,66CC66"));
}

bool ExportOptions::CheckFitsFormat(const ExportFormat& format) const {
  const std::string extension(format.extension);
  // count() is above zero only for an option given on the command line, so defaults never trip
  // these checks; only the first misfit is reported.
  if (network_option_->count() > 0 && format.setting != ExportSetting::kNetwork) {
    ReportError("--network: only a .nol file carries an operator code, not a ." + extension +
                " file");
    return false;
  }
  if (nlm_type_option_->count() > 0 && format.setting != ExportSetting::kNlmType) {
    ReportError("--nlm-type: only a .nlm file has a type, not a ." + extension + " file");
    return false;
  }
  if (colors_option_->count() > 0 && format.setting != ExportSetting::kColors) {
    ReportError("--colors: a ." + extension + " file holds no colours, only .png and .bmp do");
    return false;
  }
  return true;
}

ExportSettings ExportOptions::Settings() const {
  ExportSettings settings;
  if (network_option_->count() > 0) {
    // The value is present here because the check set in Declare refused at parse time any text
    // ParseNetworkCode rejects.
    settings.network = *ParseNetworkCode(network_);
  }
  // When --nlm-type was not given, nlm_type_ matches no name and the default kOperator from
  // ExportSettings stays.
  for (const auto& [name, type] : kNlmTypes) {
    if (name == nlm_type_) {
      settings.nlm_type = type;
    }
  }
  if (colors_option_->count() > 0) {
    settings.colors = *ParseColors(colors_);
  }
  return settings;
}

}  // namespace cli
