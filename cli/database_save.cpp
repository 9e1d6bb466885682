#include "cli/database_save.h"

#include <sys/stat.h>

#include <span>
#include <string>

#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "cli/progress_line.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

// True when PATH.bak now holds the database as the save read it, just before writing over it;
// otherwise says so, and that the save goes on without it or, when the copy is required,
// that nothing is saved.
bool KeepBackup(const std::string& path, const logo::FileIdentity* old_file,
                std::span<const std::uint8_t> old_contents, bool required) {
  const std::string backup = path + ".bak";
  // Written as a new file in the database's folder and renamed over DB.bak, so that whatever
  // stands there (a symbolic link someone planted, another name of a file) is replaced and
  // never written through; it keeps the database's mode, so a private database stays private.
  struct stat database {};
  int failure = 0;
  if (old_file != nullptr && ::stat(path.c_str(), &database) != 0) {
    failure = errno;
  } else if (old_file != nullptr) {
    const logo::ReplaceFileOutcome written = logo::WriteNewFileOver(backup, old_contents, database);
    if (written.result == logo::ReplaceFileResult::kReplaced) {
      return true;
    }
    failure = written.error_number;
  }
  ReportError(CallFailureSentence(backup, "write", failure) +
              (required ? "; --force needs the copy there, so nothing was saved"
                        : ", so the database is saved without a copy"));
  return false;
}

}  // namespace

bool RefuseTooManyPictures(const std::string& path, std::size_t pictures) {
  if (pictures <= logo::kMaxDatabaseRecords) {
    return false;
  }
  ReportFileError(path, kTooManyPictures);
  return true;
}

void AddSaveOptions(CLI::App& command, SaveOptions& options) {
  CLI::Option* no_backup = command.add_flag_callback(
      "--no-backup", [&options] { options.backup = Backup::kSkip; },
      "Keep no copy of the old database in DB.bak");
  command
      .add_flag("--force", options.force,
                "Write a damaged database all the same (its count and its pictures disagree, or "
                "bytes follow them), keeping it as it was in DB.bak")
      ->excludes(no_backup);
}

bool SaveWithBackup(const logo::DatabaseState& state, const logo::LogoCollection& collection,
                    const SaveOptions& options, const logo::DatabaseLock* held_lock) {
  // The save compares the file with what the read saw and may note what it wrote; the
  // command ends after it, so a copy serves.
  logo::DatabaseState saved = state;
  // Kept only once the save goes ahead, so that a refused save leaves an older DB.bak as it was.
  logo::BeforeWriting keep_backup;
  bool backup_kept = false;
  if (options.backup == Backup::kKeep) {
    keep_backup = [&state, &backup_kept, &options](const logo::FileIdentity* old_file,
                                                   std::span<const std::uint8_t> old_contents) {
      backup_kept = KeepBackup(state.path, old_file, old_contents, options.force);
      // With --force the copy is what keeps the damaged file: no copy, no save.
      return backup_kept || !options.force;
    };
  }
  // The window asks whether to replace what another program wrote; nobody is there to
  // answer a command, which never does.
  ProgressLine progress("writing the database", static_cast<std::size_t>(collection.Count()));
  const logo::SaveOutcome outcome = logo::SaveDatabaseFile(
      saved, collection, /*confirm=*/{}, keep_backup, held_lock,
      [&progress](std::size_t written, std::size_t) { progress.Update(written); });
  // A save stopped for want of its copy has been told by KeepBackup.
  if (outcome.result != logo::SaveResult::kSaved &&
      outcome.result != logo::SaveResult::kStoppedBeforeWriting) {
    ReportError(SaveFailureSentence(outcome, state.path, backup_kept));
  }
  if (outcome.result != logo::SaveResult::kSaved) {
    return false;
  }
  return true;
}

}  // namespace cli
