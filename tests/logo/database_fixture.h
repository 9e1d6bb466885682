// A fixture whose settings file points the program at a backup database.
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
#include "logo/logo_record.h"
#include "logo/logo_store.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"

namespace logo_test {

// A working directory whose settings file names DatabasePath(); Load and Save run the
// program's load and save with a fresh recording user interface each.
class DatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / logo::kSettingsFileName, DatabasePath().string() + "\n");
  }

  [[nodiscard]] virtual std::filesystem::path DatabasePath() const {
    return dir_ / "LogoferryDB.PDB";
  }

  bool Load() {
    ui_ = RecordingUserInterface();
    return logo::LoadDatabase(state_, store_, ui_);
  }
  bool Save() {
    ui_ = RecordingUserInterface();
    return logo::SaveDatabase(state_, store_, ui_);
  }
  // A fresh run: no records, no header, nothing shown.
  void Restart() {
    state_ = logo::DatabaseState();
    store_ = logo::LogoStore();
  }

  ScratchFolder dir_;
  ScopedWorkingDirectory in_dir_{dir_.Path()};
  logo::DatabaseState state_;
  logo::LogoStore store_;
  RecordingUserInterface ui_;
};

}  // namespace logo_test
