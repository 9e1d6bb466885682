// add DB FILE...: imports every file named, in order, to the end of the database by the rules
// and with the names of File > Open, then saves once. All or nothing: the first file that does
// not import stops the command and nothing is written.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/database_save.h"
#include "cli/error_report.h"
#include "cli/json_text.h"
#include "cli/output_settings.h"
#include "cli/picture_import.h"
#include "cli/picture_orientation.h"
#include "cli/progress_line.h"
#include "cli/terminal_text.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

class AddCommand : public Command {
 public:
  explicit AddCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    db_.form_with_files = "add DB FILE...";
    subcommand
        .add_option("FILE", files_,
                    "Nokia graphic files (NOL, NGG, NCG) or picture files, added in this order")
        ->required();
    CLI::Option* dry_run = subcommand.add_flag(
        "--dry-run", dry_run_,
        "Print the pictures that would be added, as list would, and write nothing");
    subcommand
        .add_flag("--json", json_,
                  "With --dry-run, one JSON array of objects {\"file\", \"index\", \"name\"}")
        ->needs(dry_run);
    AddInvertFlag(subcommand, invert_);
    AddSaveOptions(subcommand, save_);
  }

  ExitStatus Run() override {
    std::unique_ptr<LoadedDatabase> database = LoadToEdit(db_, save_);
    if (!database) {
      return ExitStatus::kFailure;
    }
    const std::int32_t first_added = database->store.collection.Count();
    // A repeat is added again: refusing the same file twice is the window's document's rule.
    ProgressLine progress("adding pictures", files_.size());
    std::size_t done = 0;
    for (const std::string& file : files_) {
      EndIfInterrupted(*database);
      progress.Update(done++);
      if (!Import(file, database->store)) {
        return ExitStatus::kFailure;
      }
      // The name is the file's: one a terminal would obey is refused, as rename refuses it.
      const std::int32_t last = database->store.collection.Count() - 1;
      if (NameHoldsControlCharacter(database->store.collection.RecordAt(last)->NameView())) {
        ReportFileError(file, kNameHoldsControlCharacters);
        return ExitStatus::kFailure;
      }
    }
    if (dry_run_) {
      return DryRun(*database, first_added);
    }
    const std::int32_t count = database->store.collection.Count();
    EndIfInterrupted(*database);
    if (!SaveWithBackup(database->state, database->store.collection, save_, &database->lock)) {
      return ExitStatus::kFailure;
    }
    ReportDone("added " + PicturesText(static_cast<std::size_t>(count - first_added)) +
               "; the database holds " + CountText(static_cast<std::size_t>(count)));
    return ExitStatus::kSuccess;
  }

 private:
  bool Import(const std::string& file, logo::LogoStore& store) const {
    if (!invert_) {
      return ImportPicture(file, store);
    }
    // Imported on its own first, so that the record is made from the inverted picture under
    // the name the import gives it.
    logo::LogoStore imported;
    if (!ImportPicture(file, imported)) {
      return false;
    }
    const logo::LogoRecord& record = *imported.collection.RecordAt(0);
    store.current_picture = Oriented(record.picture, invert_);
    store.collection.AppendRecord(record.NameView(), store.current_picture);
    return true;
  }

  ExitStatus DryRun(const LoadedDatabase& database, std::int32_t first_added) const {
    const logo::LogoCollection& collection = database.store.collection;
    if (RefuseTooManyPictures(db_.path, static_cast<std::size_t>(collection.Count()))) {
      return ExitStatus::kFailure;
    }
    std::string text;
    nlohmann::json pictures = nlohmann::json::array();
    for (std::int32_t i = first_added; i < collection.Count(); ++i) {
      const std::string_view name = collection.RecordAt(i)->NameView();
      if (json_) {
        pictures.push_back({{"index", i},
                            {"name", logo::Windows1252ToUtf8(name)},
                            {"file", files_[static_cast<std::size_t>(i - first_added)]}});
      } else {
        text += std::to_string(i) + '\t' + TerminalName(name) + '\n';
      }
    }
    if (json_) {
      text = JsonText(pictures);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

  DatabaseArgument db_;
  std::vector<std::string> files_;
  bool dry_run_ = false;
  bool json_ = false;
  bool invert_ = false;
  SaveOptions save_;
};

}  // namespace

const CommandEntry kAddCommand{"add", "Add picture files to the end of a database, all or none.",
                               CommandNeeds::kPictureLibraries, Declare<AddCommand>};

}  // namespace cli
