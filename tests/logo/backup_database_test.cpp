#include "logo/backup_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logo/contents_checksum.h"
#include "logo/graphic_file.h"
#include "logo/messages.h"
#include "tests/logo/database_fixture.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::DatabaseFile;
using logo_test::MakeStoredRecord;
using logo_test::ReadFile;
using logo_test::SampleHeader;
using logo_test::StoredFormsOf;
using logo_test::StoredRecord;
using logo_test::WriteFile;

const std::string kReinstall = "ShowMessage " + std::string(messages::kReinstallDatabase);

// The calls a load of records with these names makes, in order.
std::vector<std::string> LoadCalls(const std::vector<std::string>& names) {
  std::vector<std::string> calls;
  for (const std::string& name : names) {
    calls.push_back("AddPictureMenuItem " + name);
  }
  calls.emplace_back("RefreshMenuBar");
  if (!names.empty()) {
    calls.emplace_back("RepaintPreview");
  }
  return calls;
}

LogoBitmap PictureOf(const StoredRecord& stored) {
  LogoBitmap picture;
  std::copy(stored.begin() + kNameFieldBytes, stored.end(), picture.bytes.begin());
  return picture;
}

class BackupDatabase : public logo_test::DatabaseFixture {};

TEST_F(BackupDatabase, LoadsEveryRecordInFileOrderAndShowsTheFirst) {
  const std::vector<StoredRecord> all = {MakeStoredRecord("home", 1), MakeStoredRecord("Café", 2),
                                         MakeStoredRecord("home", 3)};
  const std::vector<std::string> names = {"home", "Café", "home"};
  for (std::size_t n : {0u, 1u, 3u}) {
    SCOPED_TRACE(n);
    Restart();
    const std::vector<StoredRecord> records(all.begin(), all.begin() + static_cast<long>(n));
    WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), static_cast<std::uint16_t>(n), records));

    ASSERT_TRUE(Load());
    EXPECT_EQ(state_.path, DatabasePath().string());
    EXPECT_EQ(Bytes(state_.header.begin(), state_.header.end()), SampleHeader());
    EXPECT_EQ(StoredFormsOf(store_.collection), records);
    EXPECT_EQ(ui_.calls, LoadCalls({names.begin(), names.begin() + static_cast<long>(n)}));
    EXPECT_EQ(store_.current_picture, n == 0 ? LogoBitmap{} : PictureOf(records[0]));
  }
}

// An interface without a picture menu (the command line's) is given no entries; the records
// and everything else the load does are the same.
TEST_F(BackupDatabase, InterfaceWithoutAPictureMenuIsGivenNoEntries) {
  struct WithoutMenu : logo_test::RecordingUserInterface {
    [[nodiscard]] bool HasPictureMenu() const override { return false; }
  };
  const std::vector<StoredRecord> records = {MakeStoredRecord("home", 1),
                                             MakeStoredRecord("away", 2)};
  WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 2, records));
  WithoutMenu ui;
  ASSERT_EQ(LoadDatabaseFile(DatabasePath().string(), state_, store_, ui).result,
            LoadResult::kLoaded);
  EXPECT_EQ(StoredFormsOf(store_.collection), records);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"RefreshMenuBar", "RepaintPreview"}));
  EXPECT_EQ(store_.current_picture, PictureOf(records[0]));
}

// Records are found by position: from the end of the list the count describes to the end of the
// file, however many the count says; a partial record at the end is not one.
TEST_F(BackupDatabase, RecordsRunToTheEndOfTheFileWhateverTheCount) {
  struct Case {
    const char* what;
    std::uint16_t count;
    std::size_t records;
    std::size_t trailing;
  };
  for (const Case& c :
       {Case{"count below the records present", 1, 3, 0},
        Case{"count above the records present", 5, 2, 0},
        Case{"count zero, records present", 0, 2, 0}, Case{"truncated last record", 2, 2, 157},
        Case{"only a partial record", 0, 0, 100},
        // 80 + 8 * 84 + 158 bytes: the size of a header, a list and five records.
        Case{"a count whose list and record fill the size of five", 84, 1, 0}}) {
    SCOPED_TRACE(c.what);
    Restart();
    std::vector<StoredRecord> records;
    for (std::size_t i = 0; i < c.records; ++i) {
      records.push_back(MakeStoredRecord("r" + std::to_string(i), static_cast<std::uint8_t>(i)));
    }
    WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), c.count, records, c.trailing));

    ASSERT_TRUE(Load());
    EXPECT_EQ(StoredFormsOf(store_.collection), records);
    EXPECT_EQ(ui_.calls.size(), c.records + 1 + (c.records > 0 ? 1 : 0));
  }
}

TEST_F(BackupDatabase, FileTooShortForHeaderAndCountIsNoDatabase) {
  const Bytes full = DatabaseFile(SampleHeader(), 0, {});  // 80 bytes
  for (std::size_t size : {0u, 40u, 77u}) {
    SCOPED_TRACE(size);
    Restart();
    WriteFile(DatabasePath(), Bytes(full.begin(), full.begin() + static_cast<long>(size)));
    EXPECT_FALSE(Load());
    EXPECT_EQ(ui_.Messages(), std::vector<std::string>{std::string(messages::kDatabaseTooShort)});
    EXPECT_EQ(ui_.calls.size(), 1u) << "no menu entries, no refresh, no repaint";
    EXPECT_EQ(store_.collection.Count(), 0);
  }
  // Header and count alone are a database: with the list and the gap past the end, it has no
  // records.
  Restart();
  WriteFile(DatabasePath(), Bytes(full.begin(), full.begin() + 78));
  ASSERT_TRUE(Load());
  EXPECT_EQ(ui_.calls, LoadCalls({}));
}

TEST_F(BackupDatabase, RecordListReachingPastTheEndLeavesNoRecordsAndKeepsTheHeader) {
  // A count of 65,535 puts the records at 524,360; the file holds 78 + 3 x 158 bytes.
  Bytes file = SampleHeader();
  file.push_back(0xFF);
  file.push_back(0xFF);
  for (std::uint8_t i = 0; i < 3; ++i) {
    const StoredRecord record = MakeStoredRecord("x", i);
    file.insert(file.end(), record.begin(), record.end());
  }
  WriteFile(DatabasePath(), file);
  ASSERT_TRUE(Load());
  EXPECT_EQ(store_.collection.Count(), 0);
  EXPECT_EQ(ui_.calls, LoadCalls({}));
  EXPECT_EQ(Bytes(state_.header.begin(), state_.header.end()), SampleHeader());
}

// The records are read in pieces into blocks of 512: every byte must arrive whether the
// records end inside a block, just past one or exactly at its end (where the next record,
// imported, must follow the last one loaded), with a partial record after them. The first read
// ends inside a record, the list of 12,000 is longer than a block and arrives in pieces before
// the records, and the list of 65,535 describes fewer records than it counts. However the
// pieces fall, the checksum the load takes in passing is that of the whole file, so a save
// right after the load finds the file unchanged. Without the partial record, a file of 1,025
// is read in one call, and one of 12,000 reads records alone after its list.
TEST_F(BackupDatabase, LargeDatabasesArriveByteForByteAcrossBlocks) {
  struct Case {
    std::uint16_t count;
    std::size_t records;
    std::size_t trailing;
  };
  for (const Case& c :
       {Case{512, 512, 157}, Case{513, 513, 157}, Case{1025, 1025, 157}, Case{1025, 1025, 0},
        Case{12000, 12000, 157}, Case{12000, 12000, 0}, Case{65535, 3000, 157}}) {
    SCOPED_TRACE(std::to_string(c.count) + " with " + std::to_string(c.trailing) + " more bytes");
    Restart();
    std::vector<StoredRecord> records;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.records; ++i) {
      names.push_back("r" + std::to_string(i));
      records.push_back(MakeStoredRecord(names.back(), static_cast<std::uint8_t>(i)));
    }
    const Bytes file = DatabaseFile(SampleHeader(), c.count, records, c.trailing);
    WriteFile(DatabasePath(), file);

    ASSERT_TRUE(Load());
    EXPECT_EQ(StoredFormsOf(store_.collection), records);
    EXPECT_EQ(ui_.calls, LoadCalls(names));
    struct stat status {};
    ASSERT_EQ(::stat(DatabasePath().c_str(), &status), 0);
    EXPECT_EQ(state_.file_as_known, IdentityOf(status, ChecksumOf(file)));

    const StoredRecord imported = MakeStoredRecord("imported", 7);
    store_.collection.AppendRecord(LogoRecord::FromStoredForm(imported));
    const auto next = static_cast<std::int64_t>(c.records);
    ASSERT_NE(store_.collection.RecordAt(next), nullptr);
    EXPECT_EQ(store_.collection.RecordAt(next)->StoredForm(), imported);
  }
}

TEST_F(BackupDatabase, PathThatCannotBeReadFailsTheLoad) {
  fs::create_directory(dir_ / "folder");
  for (const fs::path& path : {dir_ / "missing" / "LogoferryDB.PDB", dir_ / "folder"}) {
    SCOPED_TRACE(path);
    Restart();
    fs::remove(dir_ / kSettingsFileName);
    WriteFile(dir_ / kSettingsFileName, path.string() + "\n");
    EXPECT_FALSE(Load());
    EXPECT_EQ(ui_.calls, std::vector<std::string>{"ShowMessage " +
                                                  std::string(messages::kCouldNotReadDatabase)});
    EXPECT_EQ(state_.path, path.string()) << "the path is kept even when it cannot be read";
  }
}

TEST_F(BackupDatabase, SaveWritesHeaderCountListGapAndRecords) {
  const StoredRecord first = MakeStoredRecord("first", 1);
  const StoredRecord second = MakeStoredRecord("second", 2);
  Bytes two = SampleHeader();
  two.insert(two.end(), {0x00, 0x02,                                      // count
                         0x00, 0x00, 0x00, 0x60, 0x00, 0x40, 0x04, 0xD2,  // entry 0: 96
                         0x00, 0x00, 0x00, 0xFE, 0x00, 0x40, 0x04, 0xD3,  // entry 1: 254
                         0x00, 0x00});                                    // gap
  two.insert(two.end(), first.begin(), first.end());
  two.insert(two.end(), second.begin(), second.end());
  ASSERT_EQ(two.size(), 412u);
  Bytes empty = SampleHeader();
  empty.insert(empty.end(), {0x00, 0x00, 0x00, 0x00});

  struct Case {
    std::vector<StoredRecord> records;
    Bytes expected;
  };
  for (const Case& c : {Case{{first, second}, two}, Case{{}, empty}}) {
    SCOPED_TRACE(c.records.size());
    // The database on disk is longer than what is written: nothing of it may remain.
    WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 3, {first, second, first}));
    ASSERT_TRUE(Load());
    store_ = LogoStore();
    for (const StoredRecord& record : c.records) {
      store_.collection.AppendRecord(LogoRecord::FromStoredForm(record));
    }
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadFile(DatabasePath()), c.expected);
    EXPECT_EQ(ui_.calls, std::vector<std::string>{kReinstall});
  }
}

TEST_F(BackupDatabase, LoadImportAndSaveWritesTheImportedPictureLast) {
  const std::vector<StoredRecord> records = {MakeStoredRecord("one", 1), MakeStoredRecord("two", 2),
                                             MakeStoredRecord("three", 3)};
  WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 3, records));
  // An operator logo: "NOL", 17 more header bytes, 14 rows of 72 pixel characters; here only
  // the top-left and bottom-right pixels are dark.
  std::string logo_file = "NOL" + std::string(17, '\0') + std::string(1008, '0');
  logo_file[20] = '1';
  logo_file[20 + 1007] = '1';
  WriteFile(dir_ / "mylogo.nol", std::string_view(logo_file));

  ASSERT_TRUE(Load());
  ASSERT_TRUE(ImportGraphicFile((dir_ / "mylogo.nol").string(), store_, ui_));
  ASSERT_TRUE(Save());

  LogoBitmap picture;
  picture.SetPixel(0, 0);
  picture.SetPixel(13, 71);
  std::vector<StoredRecord> expected = records;
  expected.push_back(LogoRecord::FromName("mylogo", picture).StoredForm());
  EXPECT_EQ(ReadFile(DatabasePath()), logo_test::DatabaseFileAsSaved(SampleHeader(), expected));
}

TEST_F(BackupDatabase, TenLoadAndSaveCyclesLeaveTheFileAsTheFirstSaveWroteIt) {
  // A file as another program may leave it: a count that disagrees, list bytes that are not
  // ours, a partial record at the end.
  WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 7,
                                         {MakeStoredRecord("one", 1), MakeStoredRecord("two", 2),
                                          MakeStoredRecord("three", 3)},
                                         60));
  ASSERT_TRUE(Load());
  ASSERT_TRUE(Save());
  const Bytes first_save = ReadFile(DatabasePath());
  ASSERT_EQ(first_save.size(), 80u + 3 * (8 + 158));
  EXPECT_EQ(Bytes(first_save.begin(), first_save.begin() + 76), SampleHeader());
  for (int cycle = 0; cycle < 10; ++cycle) {
    SCOPED_TRACE(cycle);
    Restart();
    ASSERT_TRUE(Load());
    EXPECT_EQ(store_.collection.Count(), 3);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadFile(DatabasePath()), first_save);
  }
}

// A name field is kept up to and including its terminator and zeroed after it, as every
// record is made; one without a terminator is all name and keeps its 32 bytes.
TEST_F(BackupDatabase, NameFieldsAreSavedAsTheStoreMakesEveryRecord) {
  StoredRecord full = MakeStoredRecord("", 1);
  for (std::size_t i = 0; i < kNameFieldBytes; ++i) {
    full[i] = static_cast<std::uint8_t>('A' + i % 26);  // no zero byte anywhere in the field
  }
  StoredRecord stray = MakeStoredRecord("abc", 2);
  for (std::size_t i = 4; i < kNameFieldBytes; ++i) {
    stray[i] = 0xE9;  // bytes after the terminator, as another program may leave them
  }
  WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 2, {full, stray}));
  ASSERT_TRUE(Load());
  EXPECT_EQ(ui_.calls, LoadCalls({"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", "abc"}));
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile(DatabasePath()),
            logo_test::DatabaseFileAsSaved(SampleHeader(), {full, MakeStoredRecord("abc", 2)}))
      << "\"abc\", then 29 zeros";
}

TEST_F(BackupDatabase, SaveKeepsThePermissionBitsOfTheFileItReplaces) {
  for (fs::perms perms : {fs::perms(0640), fs::perms(0604), fs::perms(0444)}) {
    SCOPED_TRACE(static_cast<int>(perms));
    Restart();
    WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 0, {}));
    fs::permissions(DatabasePath(), perms);
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Save());
    EXPECT_EQ(fs::status(DatabasePath()).permissions(), perms);
    fs::remove(DatabasePath());
  }
  // A database that is gone by the time of the save is created like any new file.
  const mode_t previous_mask = ::umask(022);
  ASSERT_TRUE(Save());
  ::umask(previous_mask);
  EXPECT_EQ(fs::status(DatabasePath()).permissions(), fs::perms(0644));
}

}  // namespace
}  // namespace logo
