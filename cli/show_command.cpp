// show DB INDEX: a picture of the database drawn in text. show FILE: a picture file drawn as
// File > Open would import it, with no database at all, so a file can be checked before add.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/picture_drawing.h"
#include "cli/picture_import.h"

namespace cli {
namespace {

class ShowCommand : public Command {
 public:
  explicit ShowCommand(CLI::App& subcommand) {
    subcommand.add_option("DB|FILE", path_, "The backup database, or a picture file alone")
        ->required();
    index_option_ = AddIndexArgument(subcommand, "INDEX", index_,
                                     "The picture to draw; without it DB|FILE is a picture file");
  }

  ExitStatus Run() override {
    CliUserInterface ui;
    std::optional<logo::LogoBitmap> picture =
        index_option_->count() > 0 ? FromDatabase(ui) : FromFile(ui);
    if (!picture) {
      return ExitStatus::kFailure;
    }
    const std::string text = PictureDrawing(*picture);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  std::optional<logo::LogoBitmap> FromDatabase(CliUserInterface& ui) const {
    LoadedDatabase database;
    if (!LoadNamedDatabase(path_, logo::DatabaseUse::kOnlyToRead, database, ui)) {
      return std::nullopt;
    }
    const logo::LogoRecord* record = PictureAt(database, index_);
    if (record == nullptr) {
      return std::nullopt;
    }
    return record->picture;
  }

  std::optional<logo::LogoBitmap> FromFile(CliUserInterface& ui) const {
    logo::LogoStore store;
    if (!ImportPicture(path_, store, ui)) {
      return std::nullopt;
    }
    return store.current_picture;
  }

  std::string path_;
  PictureIndex index_;
  CLI::Option* index_option_ = nullptr;
};

}  // namespace

std::unique_ptr<Command> DeclareShow(CLI::App& subcommand) {
  return std::make_unique<ShowCommand>(subcommand);
}

}  // namespace cli
