// export DB INDEX OUT: writes one picture to OUT in the format OUT's extension names.
// export DB --all DIR [--format EXT]: writes every picture into DIR, named after the pictures.
// An existing file is replaced only with --force; without it the command writes nothing.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/error_report.h"
#include "cli/export_file_names.h"
#include "cli/export_formats.h"
#include "cli/export_options.h"
#include "cli/failure_sentences.h"
#include "cli/option_choices.h"
#include "cli/output_file.h"
#include "cli/output_settings.h"
#include "cli/picture_orientation.h"
#include "cli/progress_line.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

// The constructor declares export's arguments; Run then checks usage, chooses the format, checks
// the options against it, loads the database read-only, and writes one picture or all of them.
class ExportCommand : public Command {
 public:
  explicit ExportCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    index_option_ = AddIndexArgument(subcommand, "INDEX", index_, "The picture to export");
    out_option_ = subcommand.add_option(
        "OUT", out_, "The file to write; its extension names the format: " + ExportExtensions());
    all_option_ = subcommand.add_option("--all", all_dir_, "Write every picture into DIR instead");
    // CLI11 keeps --all apart from INDEX and OUT but cannot require one of the two forms, so Run
    // checks that either --all or both INDEX and OUT were given.
    all_option_->type_name("DIR")->excludes(index_option_)->excludes(out_option_);
    format_option_ =
        WithChoices(subcommand
                        .add_option("--format", format_,
                                    "With --all, the format of every file: " + ExportExtensions() +
                                        " (default png)")
                        ->needs(all_option_),
                    ExportExtensionList());
    options_.Declare(subcommand);
    AddInvertFlag(subcommand, invert_);
    subcommand.add_flag("--force", force_, "Replace files that exist");
  }

  ExitStatus Run() override {
    const bool all = all_option_->count() > 0;
    if (!all && (index_option_->count() == 0 || out_option_->count() == 0)) {
      ReportError("export needs INDEX and OUT, or --all DIR");
      return ExitStatus::kUsage;
    }
    // With --all the format comes from --format, png unless given; otherwise OUT's extension picks
    // it.
    const ExportFormat* format = all ? FindExportFormat(format_) : FormatOfFileName(out_);
    if (format == nullptr) {
      ReportError((all ? "--format: '" + format_ + "'" : "OUT: '" + out_ + "'") +
                  " names no format export writes (" + ExportExtensions() + ")");
      return ExitStatus::kUsage;
    }
    // The options are checked against the format before the database is read, so a usage error
    // costs no load.
    if (!options_.CheckFitsFormat(*format)) {
      return ExitStatus::kUsage;
    }

    LoadedDatabase database;
    // A read-only load keeps no lock afterwards, so the files below are written while other
    // programs may change the database.
    if (!LoadNamedDatabase(db_, logo::DatabaseUse::kOnlyToRead, database)) {
      return ExitStatus::kFailure;
    }
    return all ? ExportAll(database, *format) : ExportOne(database, *format);
  }

 private:
  ExitStatus ExportOne(const LoadedDatabase& database, const ExportFormat& format) const {
    const logo::LogoRecord* record = PictureAt(database, index_);
    // MayReplace is asked before any encoding, so without --force an existing OUT is left
    // untouched.
    if (record == nullptr || !MayReplace(out_, force_)) {
      return ExitStatus::kFailure;
    }
    if (!Write(*record, format, out_)) {
      return ExitStatus::kFailure;
    }
    ReportDone("wrote picture " + index_.written + " to " + out_);
    return ExitStatus::kSuccess;
  }

  ExitStatus ExportAll(const LoadedDatabase& database, const ExportFormat& format) const {
    std::error_code made;
    // The error from create_directory is kept but not acted on: a folder that already exists is
    // fine, and is_directory below is the real test.
    std::filesystem::create_directory(all_dir_, made);
    std::error_code looked;
    if (!std::filesystem::is_directory(all_dir_, looked)) {
      // The system's reason (a missing parent, no permission, a read-only file system), but
      // for a file in the way, which is told as one.
      std::error_code ignored;
      if (std::filesystem::exists(all_dir_, ignored)) {
        ReportFileError(all_dir_, "it is a file, not a folder");
      } else {
        // When the folder could not be made its error is the better reason; otherwise the one from
        // is_directory is told.
        const std::error_code& reason = made ? made : looked;
        ReportFileError(all_dir_, "cannot make this folder: " + reason.message());
      }
      return ExitStatus::kFailure;
    }
    std::vector<std::string> paths;
    // Every target is checked before anything is written, so without --force one existing file
    // ends the command with no file written.
    for (const std::string& name : ExportFileNames(database.store.collection, format.extension)) {
      paths.push_back((std::filesystem::path(all_dir_) / name).string());
      if (!MayReplace(paths.back(), force_)) {
        return ExitStatus::kFailure;
      }
    }
    ProgressLine progress("exporting pictures", paths.size());
    std::size_t index = 0;
    // Pictures are written in collection order, each to the path at the same position, since
    // ExportFileNames built the names from this same collection.
    for (const logo::LogoRecord& record : database.store.collection) {
      progress.Update(index);
      if (!Write(record, format, paths[index++])) {
        return ExitStatus::kFailure;
      }
    }
    ReportDone("wrote " + PicturesText(paths.size()) + " into " + all_dir_);
    return ExitStatus::kSuccess;
  }

  bool Write(const logo::LogoRecord& record, const ExportFormat& format,
             const std::string& path) const {
    // Both the warning and the encoding take the picture as --invert asks, so the darkness warned
    // of is that of the file written.
    WarnWhenMostlyDark(record.NameView(), record.picture, invert_);
    const std::optional<std::vector<std::uint8_t>> bytes =
        format.encode(Oriented(record.picture, invert_), options_.Settings());
    if (!bytes) {
      ReportFileError(path, "cannot write it: the picture writer failed");
      return false;
    }
    // A failure carries the error number that CallFailureSentence turns into the system's reason.
    const logo::ReplaceFileOutcome written = logo::ReplaceFileContents(path, *bytes);
    if (written.result != logo::ReplaceFileResult::kReplaced) {
      ReportError(CallFailureSentence(path, "write", written.error_number));
      return false;
    }
    return true;
  }

  DatabaseArgument db_;
  PictureIndex index_;
  std::string out_;
  std::string all_dir_;
  std::string format_ = "png";
  bool force_ = false;
  bool invert_ = false;
  ExportOptions options_;
  CLI::Option* index_option_ = nullptr;
  CLI::Option* out_option_ = nullptr;
  CLI::Option* all_option_ = nullptr;
  CLI::Option* format_option_ = nullptr;
};

}  // namespace

// Marked as needing the picture libraries, so export runs in the pictures program rather than
// among the database-only commands.
const CommandEntry kExportCommand{"export",
                                  "Write a picture, or every picture, to files of a chosen format.",
                                  CommandNeeds::kPictureLibraries, Declare<ExportCommand>};

}  // namespace cli
