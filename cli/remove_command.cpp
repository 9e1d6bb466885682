// remove DB INDEX...: removes the pictures named by index (each once, however often it is
// given); the others keep their order. Any index past the end refuses the whole command.
#include <vector>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/database_save.h"
#include "cli/output_settings.h"
#include "cli/progress_line.h"
#include "logo/collection_edits.h"

namespace cli {
namespace {

// Marks each named index in a flag vector as long as the collection, then saves the collection
// without the marked records. An index given twice sets the same flag, so the picture is removed
// once.
class RemoveCommand : public Command {
 public:
  explicit RemoveCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    AddIndexesArgument(subcommand, "INDEX", indexes_, "The pictures to remove")->required();
    AddSaveOptions(subcommand, save_);
  }

  ExitStatus Run() override {
    std::unique_ptr<LoadedDatabase> database = LoadToEdit(db_, save_);
    if (!database) {
      return ExitStatus::kFailure;
    }
    // There is one flag per record, all false at first, so only the named records are dropped.
    std::vector<bool> removed(static_cast<std::size_t>(database->store.collection.Count()));
    for (const PictureIndex& index : indexes_) {
      // An index that PictureAt does not find ends the command before anything is saved. This also
      // keeps removed[index.value] inside the vector.
      if (PictureAt(*database, index) == nullptr) {
        return ExitStatus::kFailure;
      }
      removed[index.value] = true;
    }
    logo::LogoCollection kept = logo::WithRecordsRemoved(database->store.collection, removed);
    // The kept count is read before kept is moved into the save.
    const auto left = static_cast<std::size_t>(kept.Count());
    EndIfInterrupted(*database);
    if (!SaveWithBackup(database->state, std::move(kept), save_, &database->lock)) {
      return ExitStatus::kFailure;
    }
    // The number removed is the loaded count less the kept count. For example, 10 pictures with
    // indexes 2, 2 and 5 give "removed 2 pictures; the database holds 8".
    ReportDone("removed " +
               PicturesText(static_cast<std::size_t>(database->store.collection.Count()) - left) +
               "; the database holds " + CountText(left));
    return ExitStatus::kSuccess;
  }

 private:
  DatabaseArgument db_;
  std::vector<PictureIndex> indexes_;
  SaveOptions save_;
};

}  // namespace

const CommandEntry kRemoveCommand{"remove", "Remove pictures; the others keep their order.",
                                  CommandNeeds::kDatabaseOnly, Declare<RemoveCommand>};

}  // namespace cli
