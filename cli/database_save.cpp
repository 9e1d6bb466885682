#include "cli/database_save.h"

#include <sys/stat.h>

#include <span>
#include <string>
#include <string_view>

#include "cli/error_report.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

constexpr std::string_view kChangedSinceRead =
    "another program changed the database after logoscope-cli read it, so nothing was saved";

// True when PATH.bak now holds the database as the save read it, just before writing over it.
bool KeepBackup(const std::string& path, const logo::FileIdentity* old_file,
                std::span<const std::uint8_t> old_contents) {
  const std::string backup = path + ".bak";
  // Written as a new file in the database's folder and renamed over DB.bak, so that whatever
  // stands there (a symbolic link someone planted, another name of a file) is replaced and
  // never written through; it keeps the database's mode, so a private database stays private.
  struct stat database {};
  if (old_file == nullptr || ::stat(path.c_str(), &database) != 0 ||
      logo::WriteNewFileOver(backup, old_contents, database) !=
          logo::ReplaceFileResult::kReplaced) {
    ReportFileError(backup,
                    "couldn't keep a copy of the database there, so it is saved without one");
    return false;
  }
  return true;
}

// The save's failure in the command's own words: the window's texts name LogoferryDB.PDB
// whatever the file is called, take two sentences, and after a write that could not be undone
// point to the pictures the window still holds, which a command that has ended does not.
std::string SaveFailureSentence(std::string_view message, const std::string& path,
                                bool backup_kept) {
  namespace messages = logo::messages;
  if (message == messages::kTooManyPicturesToSave) {
    return std::string(kTooManyPictures);
  }
  if (message == messages::kCouldNotOpenDatabaseForWriting) {
    return "couldn't open the database for writing, so nothing was saved";
  }
  if (message == messages::kDatabaseBusy) {
    return "another program is changing the database, so nothing was saved";
  }
  if (message == messages::kCouldNotWriteDatabase) {
    return "couldn't write the database, so it was left as it was";
  }
  if (message == messages::kDatabaseMayBeDamaged) {
    return backup_kept ? "couldn't write the database completely, so it may be damaged; " + path +
                             ".bak holds it as it was before the command"
                       : std::string(
                             "couldn't write the database completely, so it may be "
                             "damaged");
  }
  return std::string(message);
}

}  // namespace

void AddNoBackupFlag(CLI::App& command, Backup& backup) {
  command.add_flag_callback(
      "--no-backup", [&backup] { backup = Backup::kSkip; },
      "Keep no copy of the old database in DB.bak");
}

bool SaveWithBackup(const logo::DatabaseState& state, logo::LogoCollection collection,
                    Backup backup, CliUserInterface& ui, const logo::DatabaseLock* held_lock) {
  logo::LogoStore store;
  store.collection = std::move(collection);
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
  if (!logo::SaveDatabase(saved, store, ui, keep_backup, held_lock)) {
    // The window asks whether to overwrite what another program wrote; a command answers No
    // and says so in its own words, not with the question.
    if (ui.TakeDeclinedQuestion()) {
      ReportFileError(state.path, kChangedSinceRead);
    } else {
      ReportFileError(state.path, SaveFailureSentence(ui.TakeMessage(), state.path, backup_kept));
    }
    return false;
  }
  // The window's reminder to reinstall the database is the save's word of success, which a
  // command line gives by its status.
  ui.TakeMessage();
  return true;
}

}  // namespace cli
