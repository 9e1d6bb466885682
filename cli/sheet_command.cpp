// sheet DB OUT.png: one PNG of every picture of the database, in order, enlarged, with its
// index and name beneath. An existing OUT.png is replaced only with --force; the sheet is
// written row by row and put in place by the safe replace.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/error_report.h"
#include "cli/output_file.h"
#include "cli/output_settings.h"
#include "cli/progress_line.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writer.h"

namespace cli {
namespace {

// Binds the command-line values to fields when it is built; Run then uses those fields after
// parsing.
class SheetCommand : public Command {
 public:
  explicit SheetCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    subcommand.add_option("OUT", out_, "The PNG file to write")->required();
    subcommand
        .add_option("--scale", scale_,
                    "Screen pixels to a picture's pixel, 1 to " + std::to_string(sheet::kMaxScale) +
                        " (3 by default)")
        ->check(CLI::Range(1, sheet::kMaxScale));
    subcommand
        .add_option("--columns", columns_,
                    "Pictures to a row (by default as many as make the sheet about 1,600 pixels "
                    "wide)")
        ->check(CLI::Range(1, 65535));
    subcommand.add_flag("--force", force_, "Replace OUT when it exists");
  }

  ExitStatus Run() override {
    LoadedDatabase database;
    // The database is loaded first, and the check on OUT runs only if loading succeeded, so a bad
    // database is reported before an existing OUT.
    if (!LoadNamedDatabase(db_, logo::DatabaseUse::kOnlyToRead, database) ||
        !MayReplace(out_, force_)) {
      return ExitStatus::kFailure;
    }
    sheet::SheetLayout layout;
    std::string refusal;
    // The layout can refuse a count, scale or column number it cannot draw, and it gives the
    // reason in refusal.
    if (!sheet::LayOutSheet(database.store.collection.Count(), scale_, columns_, layout, refusal)) {
      ReportError(refusal);
      return ExitStatus::kFailure;
    }
    const auto count = static_cast<std::size_t>(database.store.collection.Count());
    const auto columns = static_cast<std::size_t>(layout.columns);
    ProgressLine progress("drawing the sheet", count);
    // The callback gets the number of grid rows written. Rows times columns can pass the picture
    // count on a partial last row: 10 pictures in 4 columns after 3 rows gives 12, capped to 10.
    if (!sheet::WriteSheet(database.store.collection, layout, out_, refusal, [&](int grid_rows) {
          progress.Update(std::min(count, static_cast<std::size_t>(grid_rows) * columns));
        })) {
      ReportError(refusal);
      return ExitStatus::kFailure;
    }
    ReportDone("drew " + PicturesText(count) + " into " + out_);
    return ExitStatus::kSuccess;
  }

 private:
  DatabaseArgument db_;
  std::string out_;
  // The default shown in the --scale help comes from this initial value.
  int scale_ = sheet::kDefaultScale;
  std::optional<int> columns_;
  bool force_ = false;
};

}  // namespace

// Registers the command under "sheet" and marks it as needing the picture libraries.
const CommandEntry kSheetCommand{"sheet",
                                 "Draw every picture, with its index and name, into one PNG.",
                                 CommandNeeds::kPictureLibraries, Declare<SheetCommand>};

}  // namespace cli
