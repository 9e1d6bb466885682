// Fuzzes the backup database reader, and the writer behind it: every input is written to the
// file a settings file names, loaded, saved back and loaded again.
//
// Besides crashes and sanitizer reports, it fails on a wrong reading. A file shorter than the
// 78 bytes of header and count is refused with its message and loads nothing. Any other file
// with count n keeps its first 76 bytes as the header and loads, in file order, every whole
// 158-byte record from 80 + 8n to the end of the file, its name field up to the first zero
// byte and zeros after it, its picture byte for byte: (size - 80 - 8n) / 158
// of them when the record list fits, none when it does not. The menu gets each record's name
// (its name field up to the first zero byte, all 32 bytes when there is none), the menu bar is
// refreshed, and record 0 is shown when there is one. The save then writes the header, the
// count, the record list and the gap exactly, the records as loaded, replaces the file with
// nothing left beside it, and loading that file gives the same header and records again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "logo/backup_database.h"
#include "logo/database_location.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "tests/support/database_builder.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using logo::fuzzing::Bytes;
using logo_test::StoredRecord;

constexpr std::size_t kHeader = 76;
constexpr std::size_t kRecord = 158;
constexpr std::size_t kName = 32;

const fs::path& DatabasePath() {
  static const fs::path path = logo::fuzzing::ScratchFolder() / "LogoferryDB.PDB";
  return path;
}

std::string NameOf(std::span<const std::uint8_t> record) {
  const auto name = record.first(kName);
  const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
  return std::string(name.begin(), end);
}

// Loads the database with a fresh store and checks everything against header and records.
void LoadAndCheck(const Bytes& header, const std::vector<StoredRecord>& records) {
  logo::DatabaseState state;
  logo::LogoStore store;
  logo_test::RecordingUserInterface ui;
  FUZZ_CHECK(logo::LoadDatabase(state, store, ui));
  FUZZ_CHECK(state.path == DatabasePath().string());
  FUZZ_CHECK(Bytes(state.header.begin(), state.header.end()) == header);

  std::vector<std::string> calls;
  for (const StoredRecord& record : records) {
    calls.push_back("AddPictureMenuItem " + NameOf(record));
  }
  calls.emplace_back("RefreshMenuBar");
  if (!records.empty()) {
    calls.emplace_back("RepaintPreview");
  }
  FUZZ_CHECK(ui.calls == calls);

  FUZZ_CHECK(static_cast<std::size_t>(store.collection.Count()) == records.size());
  std::size_t i = 0;
  for (const logo::LogoRecord& record : store.collection) {
    const auto stored = record.StoredForm();
    FUZZ_CHECK(stored == records[i]);
    ++i;
  }
  if (records.empty()) {
    FUZZ_CHECK(store.current_picture.IsBlank());
  } else {
    FUZZ_CHECK(std::equal(store.current_picture.bytes.begin(), store.current_picture.bytes.end(),
                          records[0].begin() + kName));
  }

  // Saving writes the same header and records in the layout of a database with that count.
  logo_test::RecordingUserInterface save_ui;
  FUZZ_CHECK(logo::SaveDatabase(state, store, save_ui));
  FUZZ_CHECK(
      save_ui.calls ==
      std::vector<std::string>{"ShowMessage " + std::string(logo::messages::kReinstallDatabase)});
  FUZZ_CHECK(logo::fuzzing::ReadBytes(DatabasePath()) ==
             logo_test::DatabaseFileAsSaved(header, records));
  FUZZ_CHECK(logo_test::NamesIn(logo::fuzzing::ScratchFolder()) ==
             (std::vector<std::string>{"LogoferryDB.PDB", logo::kSettingsFileName}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  // The settings file is read from the working directory, as the program does at start.
  const logo::fuzzing::InScratchFolder in_scratch_folder;
  const std::string settings = DatabasePath().string() + "\n";
  logo::fuzzing::WriteBytes(
      logo::kSettingsFileName,
      {reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size()});
  logo::fuzzing::WriteBytes(DatabasePath(), input);

  if (size < kHeader + 2) {
    logo::DatabaseState state;
    logo::LogoStore store;
    logo_test::RecordingUserInterface ui;
    FUZZ_CHECK(!logo::LoadDatabase(state, store, ui));
    FUZZ_CHECK(ui.calls == std::vector<std::string>{
                               "ShowMessage " + std::string(logo::messages::kDatabaseTooShort)});
    FUZZ_CHECK(store.collection.Count() == 0);
    FUZZ_CHECK(logo::fuzzing::ReadBytes(DatabasePath()) == Bytes(input.begin(), input.end()));
    return 0;
  }

  const Bytes header(input.begin(), input.begin() + kHeader);
  const std::size_t count = std::size_t{input[kHeader]} << 8 | input[kHeader + 1];
  const std::size_t records_at = 80 + 8 * count;
  std::vector<StoredRecord> records;
  for (std::size_t at = records_at; at + kRecord <= size; at += kRecord) {
    // A record is made with its name up to and including the terminator and zeros after.
    StoredRecord record{};
    std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(at), kRecord, record.begin());
    const auto terminator = std::find(record.begin(), record.begin() + kName, std::uint8_t{0});
    std::fill(terminator, record.begin() + kName, std::uint8_t{0});
    records.push_back(record);
  }
  // The count the reader must arrive at, as the file format gives it.
  FUZZ_CHECK(records.size() == (records_at <= size ? (size - records_at) / kRecord : 0));

  LoadAndCheck(header, records);
  // What the save wrote loads as the same header and records, and saves identically.
  LoadAndCheck(header, records);
  return 0;
}
