#include "cli/database_save.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/error_report.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "logo/posix_file.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

constexpr std::string_view kChangedSinceRead =
    "another program changed the database after logoscope-cli read it, so nothing was saved";

// The file as it is on disk; nothing when it cannot be read. Read with the system's calls: a
// stream's buffer iterator throws on a read error instead of reporting it.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  const logo::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  const std::optional<std::size_t> got = logo::ReadUpTo(file.Get(), 0, bytes);
  if (!got) {
    return std::nullopt;
  }
  bytes.resize(*got);
  return bytes;
}

// True when PATH.bak now holds the database as it is on disk.
bool KeepBackup(const std::string& path) {
  const std::string backup = path + ".bak";
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes ||
      logo::ReplaceFileContents(backup, *bytes).result != logo::ReplaceFileResult::kReplaced) {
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
                    Backup backup, CliUserInterface& ui) {
  logo::LogoStore store;
  store.collection = std::move(collection);
  // The save compares the file with what the read saw and may note what it wrote; the
  // command ends after it, so a copy serves.
  logo::DatabaseState saved = state;
  // Kept only once the save goes ahead, so that a refused save leaves an older DB.bak as it was.
  std::function<void()> keep_backup;
  bool backup_kept = false;
  if (backup == Backup::kKeep) {
    keep_backup = [&state, &backup_kept] { backup_kept = KeepBackup(state.path); };
  }
  if (!logo::SaveDatabase(saved, store, ui, keep_backup)) {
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
