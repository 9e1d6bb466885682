// Backup databases for tests, built byte by byte here rather than by the program's own
// writer, and a fixture whose settings file points the program at one.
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
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"

namespace logo_test {

using StoredRecord = std::array<std::uint8_t, logo::kRecordBytes>;

// A record's 158 bytes: name, zero bytes to the end of the name field, then a picture whose
// bytes all differ from those of another seed.
inline StoredRecord MakeStoredRecord(std::string_view name, std::uint8_t seed) {
  StoredRecord stored{};
  std::copy(name.begin(), name.end(), stored.begin());
  for (std::size_t i = logo::kNameFieldBytes; i < logo::kRecordBytes; ++i) {
    stored[i] = static_cast<std::uint8_t>(seed * 31 + i);
  }
  return stored;
}

// 76 header bytes: the name "LogoferryDB" and its terminator, then bytes that differ from
// each other and from zero, so that a byte moved, dropped or rewritten shows.
inline Bytes SampleHeader() {
  Bytes header(logo::kDatabaseHeaderBytes);
  constexpr std::string_view kName = "LogoferryDB";
  std::copy(kName.begin(), kName.end(), header.begin());
  for (std::size_t i = kName.size() + 1; i < header.size(); ++i) {
    header[i] = static_cast<std::uint8_t>(0x80 + i);
  }
  return header;
}

inline void AppendBigEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A database file: header, count, a record list of count entries and the gap (both filled
// with 0xA5, since a reader must not depend on them), the records, then trailing bytes.
inline Bytes DatabaseFile(const Bytes& header, std::uint16_t count,
                          const std::vector<StoredRecord>& records, std::size_t trailing = 0) {
  Bytes file = header;
  AppendBigEndian(file, count, 2);
  file.insert(file.end(), std::size_t{8} * count + 2, 0xA5);
  for (const StoredRecord& record : records) {
    file.insert(file.end(), record.begin(), record.end());
  }
  file.insert(file.end(), trailing, 0x5A);
  return file;
}

inline std::vector<StoredRecord> StoredFormsOf(const logo::LogoCollection& collection) {
  std::vector<StoredRecord> stored;
  for (const logo::LogoRecord& record : collection) {
    stored.push_back(record.StoredForm());
  }
  return stored;
}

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

  // The names in a folder, to see that nothing (no temporary file) was left behind.
  static std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchFolder dir_;
  ScopedWorkingDirectory in_dir_{dir_.Path()};
  logo::DatabaseState state_;
  logo::LogoStore store_;
  RecordingUserInterface ui_;
};

}  // namespace logo_test
