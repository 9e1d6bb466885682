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

// True when PATH.bak now holds the database as the save read it, just before writing over it.
bool KeepBackup(const std::string& path, const logo::FileIdentity* old_file,
                std::span<const std::uint8_t> old_contents) {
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
              ", so the database is saved without a copy");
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

void AddNoBackupFlag(CLI::App& command, Backup& backup) {
  command.add_flag_callback(
      "--no-backup", [&backup] { backup = Backup::kSkip; },
      "Keep no copy of the old database in DB.bak");
}

bool SaveWithBackup(const logo::DatabaseState& state, const logo::LogoCollection& collection,
                    Backup backup, const logo::DatabaseLock* held_lock) {
  // The save compares the file with what the read saw and may note what it wrote; the
  // command ends after it, so a copy serves.
  logo::DatabaseState saved = state;
  // Kept only once the save goes ahead, so that a refused save leaves an older DB.bak as it was.
  logo::BeforeWriting keep_backup;
  bool backup_kept = false;
  if (backup == Backup::kKeep) {
    keep_backup = [&state, &backup_kept](const logo::FileIdentity* old_file,
                                         std::span<const std::uint8_t> old_contents) {
      backup_kept = KeepBackup(state.path, old_file, old_contents);
    };
  }
  // The window asks whether to replace what another program wrote; nobody is there to
  // answer a command, which never does.
  ProgressLine progress("writing the database", static_cast<std::size_t>(collection.Count()));
  const logo::SaveOutcome outcome = logo::SaveDatabaseFile(
      saved, collection, /*confirm=*/{}, keep_backup, held_lock,
      [&progress](std::size_t written, std::size_t) { progress.Update(written); });
  if (outcome.result != logo::SaveResult::kSaved) {
    ReportError(SaveFailureSentence(outcome, state.path, backup_kept));
    return false;
  }
  return true;
}

}  // namespace cli
