// sms DB INDEX / sms FILE: prints the Smart Messaging short messages that carry a picture to
// a phone, one message a line, for the user's own SMSC or gateway to send: as hex (the
// header, then the user data), as JSON, or as the parameters of Kannel's sendsms.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/picture_import.h"
#include "cli/picture_orientation.h"
#include "cli/smart_message_options.h"
#include "logo/graphic_file.h"

namespace cli {
namespace {

// Kannel's sendsms: coding 1 is 8-bit data, mclass 1 the class the phone's software stores.
constexpr std::string_view kKannelCoding = "&coding=1&mclass=1";

std::string Hex(const std::vector<std::uint8_t>& bytes, std::string_view before_each = "") {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : bytes) {
    text += before_each;
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

// A picture as the command reads it, with what the messages may need of its source.
struct Source {
  logo::LogoBitmap picture;
  std::string name;                       // single-byte text
  std::optional<logo::NetworkCode> code;  // a .nol file's own
};

class SmsCommand : public Command {
 public:
  explicit SmsCommand(CLI::App& subcommand) {
    subcommand.add_option("DB|FILE", db_.path, "The backup database, or a picture file alone")
        ->required();
    AddWaitOption(subcommand, db_.wait_seconds);
    index_option_ = AddIndexArgument(subcommand, "INDEX", index_,
                                     "The picture to send; without it DB|FILE is a picture file");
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
    const bool from_database = index_option_->count() > 0;
    if (!options_.Check(from_database ? NetworkCodeSource::kOptionOnly
                                      : NetworkCodeSource::kOptionOrPicture)) {
      return ExitStatus::kUsage;
    }
    CliUserInterface ui;
    const std::optional<Source> source = from_database ? FromDatabase(ui) : FromFile(ui);
    if (!source) {
      return ExitStatus::kFailure;
    }
    const std::optional<std::vector<logo::ShortMessage>> messages =
        options_.Messages(Oriented(source->picture, options_.Invert()), source->code);
    if (!messages) {
      return ExitStatus::kUsage;
    }
    WarnWhenMostlyDark(source->name, source->picture, options_.Invert());
    std::string text;
    for (const logo::ShortMessage& message : *messages) {
      text += Line(message) + '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  std::optional<Source> FromDatabase(CliUserInterface& ui) const {
    LoadedDatabase database;
    if (!LoadNamedDatabase(db_, logo::DatabaseUse::kOnlyToRead, database, ui)) {
      return std::nullopt;
    }
    const logo::LogoRecord* record = PictureAt(database, index_);
    if (record == nullptr) {
      return std::nullopt;
    }
    return Source{record->picture, std::string(record->NameView()), std::nullopt};
  }

  std::optional<Source> FromFile(CliUserInterface& ui) const {
    logo::LogoStore store;
    if (!ImportPicture(db_.path, store, ui)) {
      return std::nullopt;
    }
    return Source{store.current_picture, std::string(store.collection.RecordAt(0)->NameView()),
                  logo::ReadOperatorLogoCode(db_.path)};
  }

  std::string Line(const logo::ShortMessage& message) const {
    if (format_ == "json") {
      return nlohmann::json{{"header", Hex(message.header)},
                            {"user_data", Hex(message.user_data)},
                            {"port", logo::PortOf(options_.Kind())},
                            {"data_coding", message.data_coding}}
          .dump();
    }
    if (format_ == "kannel") {
      return "udh=" + Hex(message.header, "%") + "&text=" + Hex(message.user_data, "%") +
             std::string(kKannelCoding);
    }
    return Hex(message.header) + Hex(message.user_data);
  }

  DatabaseArgument db_;
  PictureIndex index_;
  std::string format_ = "hex";
  SmartMessageOptions options_;
  CLI::Option* index_option_ = nullptr;
};

}  // namespace

std::unique_ptr<Command> DeclareSms(CLI::App& subcommand) {
  return std::make_unique<SmsCommand>(subcommand);
}

}  // namespace cli
