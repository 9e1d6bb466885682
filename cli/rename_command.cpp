// rename DB INDEX NAME: gives a picture a new name, converted from UTF-8 to Windows-1252 as
// file names are; a name of more than 31 characters is refused, since the record keeps 31,
// and so is a name holding a control character, which no terminal or phone shows.
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/database_save.h"
#include "cli/error_report.h"
#include "cli/output_settings.h"
#include "cli/terminal_text.h"
#include "logo/collection_edits.h"
#include "logo/logo_record.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

class RenameCommand : public Command {
 public:
  explicit RenameCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    AddIndexArgument(subcommand, "INDEX", index_, "The picture to rename")->required();
    subcommand.add_option("NAME", name_, "Its new name, at most 31 characters")->required();
    AddSaveOptions(subcommand, save_);
  }

  ExitStatus Run() override {
    const std::string name = logo::Utf8ToWindows1252(name_);
    if (name.size() > logo::kMaxNameLength) {
      ReportError(
          logo::messages::Fill(logo::messages::kNameTooLong, {name_, std::to_string(name.size())}));
      return ExitStatus::kFailure;
    }
    if (TextHoldsControlCharacter(name_)) {
      ReportError("the name '" + name_ + "': " + std::string(kNameHoldsControlCharacters));
      return ExitStatus::kFailure;
    }
    std::unique_ptr<LoadedDatabase> database = LoadToEdit(db_, save_);
    if (!database) {
      return ExitStatus::kFailure;
    }
    const logo::LogoRecord* record = PictureAt(*database, index_);
    if (record == nullptr) {
      return ExitStatus::kFailure;
    }
    logo::LogoCollection renamed =
        logo::WithRecordReplaced(database->store.collection, index_.value,
                                 logo::LogoRecord::FromName(name, record->picture));
    EndIfInterrupted(*database);
    if (!SaveWithBackup(database->state, std::move(renamed), save_, &database->lock)) {
      return ExitStatus::kFailure;
    }
    ReportDone("renamed picture " + index_.written + " to '" + logo::Windows1252ToUtf8(name) + "'");
    return ExitStatus::kSuccess;
  }

 private:
  DatabaseArgument db_;
  PictureIndex index_;
  std::string name_;
  SaveOptions save_;
};

}  // namespace

const CommandEntry kRenameCommand{"rename", "Give a picture a new name.",
                                  CommandNeeds::kDatabaseOnly, Declare<RenameCommand>};

}  // namespace cli
