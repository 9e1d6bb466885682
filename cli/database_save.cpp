#include "cli/database_save.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/error_report.h"
#include "logo/logo_store.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

constexpr std::string_view kChangedSinceRead =
    "another program changed the database after logoscope-cli read it, so nothing was saved";

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  if (file.bad()) {
    return std::nullopt;
  }
  return bytes;
}

void KeepBackup(const std::string& path) {
  const std::string backup = path + ".bak";
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes ||
      logo::ReplaceFileContents(backup, *bytes).result != logo::ReplaceFileResult::kReplaced) {
    ReportFileError(backup,
                    "couldn't keep a copy of the database there, so it is saved without one");
  }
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
  if (backup == Backup::kKeep) {
    keep_backup = [&state] { KeepBackup(state.path); };
  }
  if (!logo::SaveDatabase(saved, store, ui, keep_backup)) {
    // The window asks whether to overwrite what another program wrote; a command answers No
    // and says so in its own words, not with the question.
    if (ui.TakeDeclinedQuestion()) {
      ReportFileError(state.path, kChangedSinceRead);
    } else {
      ReportFileError(state.path, ui.TakeMessage());
    }
    return false;
  }
  // The window's reminder to reinstall the database is the save's word of success, which a
  // command line gives by its status.
  ui.TakeMessage();
  return true;
}

}  // namespace cli
