// sms DB INDEX / sms FILE: prints the Smart Messaging short messages that carry a picture to
// a phone, one message a line, for the user's own SMSC or gateway to send: as hex (the
// header, then the user data), as JSON, or as the parameters of Kannel's sendsms.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/hex_text.h"
#include "cli/smart_message_options.h"
#include "cli/smart_message_source.h"

namespace cli {
namespace {

// Kannel's sendsms: coding 1 is 8-bit data, mclass 1 the class the phone's software stores.
constexpr std::string_view kKannelCoding = "&coding=1&mclass=1";

class SmsCommand : public Command {
 public:
  explicit SmsCommand(CLI::App& subcommand) {
    source_.Declare(subcommand);
    options_.Declare(subcommand);
    subcommand
        .add_option("--format", format_,
                    "hex (the default: header and user data in hex), json (one object a "
                    "message) or kannel (the parameters of Kannel's sendsms)")
        ->type_name("FORMAT")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
              return text == "hex" || text == "json" || text == "kannel"
                         ? std::string()
                         : "'" + text + "' is not hex, json or kannel";
            },
            ""));
  }

  ExitStatus Run() override {
    if (!options_.Check(source_.CodeSource())) {
      return ExitStatus::kUsage;
    }
    ExitStatus failure = ExitStatus::kSuccess;
    const std::optional<std::vector<logo::ShortMessage>> messages =
        source_.Messages(options_, failure);
    if (!messages) {
      return failure;
    }
    std::string text;
    for (const logo::ShortMessage& message : *messages) {
      text += Line(message) + '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  std::string Line(const logo::ShortMessage& message) const {
    if (format_ == "json") {
      return nlohmann::json{{"header", UpperHex(message.header)},
                            {"user_data", UpperHex(message.user_data)},
                            {"port", logo::PortOf(options_.Kind())},
                            {"data_coding", message.data_coding}}
          .dump();
    }
    if (format_ == "kannel") {
      return "udh=" + UpperHex(message.header, "%") + "&text=" + UpperHex(message.user_data, "%") +
             std::string(kKannelCoding);
    }
    return UpperHex(message.header) + UpperHex(message.user_data);
  }

  std::string format_ = "hex";
  SmartMessageSource source_;
  SmartMessageOptions options_;
};

}  // namespace

const CommandEntry kSmsCommand{"sms", "Print the short messages that carry a picture to a phone.",
                               CommandNeeds::kPictureLibraries, Declare<SmsCommand>};

}  // namespace cli
