// move DB FROM TO: puts picture FROM at position TO, the others keeping their order, so that
// a collection can be arranged by hand. TO names a position that exists (0 to the count less
// one); a picture moved to where it is changes nothing and nothing is written.
#include <memory>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/database_save.h"
#include "cli/output_settings.h"
#include "cli/progress_line.h"
#include "logo/collection_edits.h"

namespace cli {
namespace {

class MoveCommand : public Command {
 public:
  explicit MoveCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    AddIndexArgument(subcommand, "FROM", from_, "The picture to move")->required();
    AddIndexArgument(subcommand, "TO", to_, "The position it moves to")->required();
    AddSaveOptions(subcommand, save_);
  }

  ExitStatus Run() override {
    std::unique_ptr<LoadedDatabase> database = LoadToEdit(db_, save_);
    if (!database) {
      return ExitStatus::kFailure;
    }
    if (PictureAt(*database, from_) == nullptr || PictureAt(*database, to_) == nullptr) {
      return ExitStatus::kFailure;
    }
    if (from_.value == to_.value) {
      ReportDone("picture " + from_.written + " is where it is to go; nothing was written");
      return ExitStatus::kSuccess;
    }
    EndIfInterrupted(*database);
    if (!SaveWithBackup(database->state,
                        logo::WithRecordMoved(database->store.collection, from_.value, to_.value),
                        save_, &database->lock)) {
      return ExitStatus::kFailure;
    }
    ReportDone("moved picture " + from_.written + " to " + to_.written);
    return ExitStatus::kSuccess;
  }

 private:
  DatabaseArgument db_;
  PictureIndex from_;
  PictureIndex to_;
  SaveOptions save_;
};

}  // namespace

const CommandEntry kMoveCommand{"move", "Move a picture to another position.",
                                CommandNeeds::kDatabaseOnly, Declare<MoveCommand>};

}  // namespace cli
