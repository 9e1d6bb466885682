// list DB [--json]: every picture of the database in order, its index and its name.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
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
    AddDatabaseArgument(subcommand, path_);
    subcommand.add_flag("--json", json_,
                        "One JSON array of objects {\"index\", \"name\", \"dark_pixels\"}");
  }

  ExitStatus Run() override {
    CliUserInterface ui;
    LoadedDatabase database;
    if (!LoadNamedDatabase(path_, logo::DatabaseUse::kOnlyToRead, database, ui)) {
      return ExitStatus::kFailure;
    }
    const std::string text = json_ ? Json(database) : Lines(database);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  // "INDEX<tab>NAME" a line, the name decoded from the handheld's Windows-1252.
  static std::string Lines(const LoadedDatabase& database) {
    std::string text;
    std::int64_t index = 0;
    for (const logo::LogoRecord& record : database.store.collection) {
      text += std::to_string(index++);
      text += '\t';
      text += logo::Windows1252ToUtf8(record.NameView());
      text += '\n';
    }
    return text;
  }

  static std::string Json(const LoadedDatabase& database) {
    QJsonArray pictures;
    qint64 index = 0;
    for (const logo::LogoRecord& record : database.store.collection) {
      const std::string name = logo::Windows1252ToUtf8(record.NameView());
      pictures.append(QJsonObject{
          {"index", index++},
          {"name", QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))},
          {"dark_pixels", DarkPixels(record.picture)},
      });
    }
    return QJsonDocument(pictures).toJson(QJsonDocument::Compact).toStdString() + '\n';
  }

  std::string path_;
  bool json_ = false;
};

}  // namespace

std::unique_ptr<Command> DeclareList(CLI::App& subcommand) {
  return std::make_unique<ListCommand>(subcommand);
}

}  // namespace cli
