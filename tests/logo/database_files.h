// A fixture whose settings file points the program at a backup database, and the stored
// forms of a collection to compare with the records a test built.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "logo/backup_database.h"
#include "logo/database_location.h"
#include "logo/logo_store.h"
#include "logo/record.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"

namespace logo::testing {

inline std::vector<StoredRecord> StoredFormsOf(const LogoCollection& collection) {
  std::vector<StoredRecord> stored;
  for (const LogoRecord& record : collection) {
    stored.push_back(record.StoredForm());
  }
  return stored;
}

// A working directory whose settings file names database_path(); Load and Save run the
// program's load and save with a fresh recording user interface each.
class DatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(dir_ / kSettingsFileName, database_path().string() + "\n"); }

  [[nodiscard]] virtual std::filesystem::path database_path() const {
    return dir_ / "LogoferryDB.PDB";
  }

  bool Load() {
    ui_ = RecordingUserInterface();
    return LoadDatabase(state_, store_, ui_);
  }
  bool Save() {
    ui_ = RecordingUserInterface();
    return SaveDatabase(state_, store_, ui_);
  }
  // A fresh run: no records, no header, nothing shown.
  void Restart() {
    state_ = DatabaseState();
    store_ = LogoStore();
  }

  TempDir dir_;
  ScopedWorkingDirectory in_dir_{dir_.path()};
  DatabaseState state_;
  LogoStore store_;
  RecordingUserInterface ui_;
};

}  // namespace logo::testing
