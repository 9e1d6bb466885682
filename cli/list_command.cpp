// list DB [--json]: every picture of the database in order, its index and its name.
#include <bit>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

int DarkPixels(const logo::LogoBitmap& picture) {
  int dark = 0;
  for (std::uint8_t byte : picture.bytes) {
    dark += std::popcount(byte);
  }
  return dark;
}

class ListCommand : public Command {
 public:
  explicit ListCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    subcommand.add_flag("--json", json_,
                        "One JSON array of objects {\"index\", \"name\", \"dark_pixels\"}");
  }

  ExitStatus Run() override {
    LoadedDatabase database;
    if (!LoadNamedDatabase(db_, logo::DatabaseUse::kOnlyToRead, database)) {
      return ExitStatus::kFailure;
    }
    const std::string text = json_ ? Json(database) : Lines(database);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  // "INDEX<tab>NAME" a line, the name decoded from the handheld's Windows-1252 and its
  // control characters escaped, so that each picture keeps its one line.
  static std::string Lines(const LoadedDatabase& database) {
    std::string text;
    std::int64_t index = 0;
    for (const logo::LogoRecord& record : database.store.collection) {
      text += std::to_string(index++);
      text += '\t';
      text += TerminalName(record.NameView());
      text += '\n';
    }
    return text;
  }

  // The objects' keys in alphabetical order, no spaces, a line break at the end; names are
  // UTF-8 as they are, only the quote, the backslash and control characters escaped
  // (json_text.h).
  static std::string Json(const LoadedDatabase& database) {
    nlohmann::json pictures = nlohmann::json::array();
    std::int64_t index = 0;
    for (const logo::LogoRecord& record : database.store.collection) {
      pictures.push_back({
          {"index", index++},
          {"name", logo::Windows1252ToUtf8(record.NameView())},
          {"dark_pixels", DarkPixels(record.picture)},
      });
    }
    return JsonText(pictures);
  }

  DatabaseArgument db_;
  bool json_ = false;
};

}  // namespace

const CommandEntry kListCommand{"list", "List the pictures of a backup database, one a line.",
                                CommandNeeds::kDatabaseOnly, Declare<ListCommand>};

}  // namespace cli
