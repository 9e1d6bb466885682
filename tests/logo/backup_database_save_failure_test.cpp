// Saving must never cost the user the backup they have: whatever goes wrong, the old database
// stays byte for byte as it was, no temporary file is left beside it, and the user is told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/messages.h"
#include "tests/logo/database_fixture.h"
#include "tests/logo/scratch_file_system.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::DatabaseFile;
using logo_test::MakeStoredRecord;
using logo_test::NamesIn;
using logo_test::ReadFile;
using logo_test::SampleHeader;
using logo_test::ScratchFileSystem;
using logo_test::WriteFile;

// The database lies in a folder of its own, where a small file system can be mounted.
class SaveFailure : public logo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    fs::create_directory(folder_);
    DatabaseFixture::SetUp();
  }
  [[nodiscard]] fs::path DatabasePath() const override { return folder_ / "LogoferryDB.PDB"; }

  // Puts a two-record database in place, loads it and adds pictures up to count records.
  void LoadOldDatabaseAndGrowTo(int count) {
    old_file_ =
        DatabaseFile(SampleHeader(), 2, {MakeStoredRecord("one", 1), MakeStoredRecord("two", 2)});
    WriteFile(DatabasePath(), old_file_);
    ASSERT_TRUE(Load());
    LogoBitmap picture;
    picture.SetPixel(3, 5);
    while (store_.collection.Count() < count) {
      store_.collection.AppendRecord("imported", picture);
    }
  }

  void ExpectOldDatabaseKept() {
    EXPECT_EQ(ReadFile(DatabasePath()), old_file_) << "the old database must be untouched";
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{"LogoferryDB.PDB"})
        << "no temporary file may be left behind";
  }
  void ExpectOldDatabaseKeptAndUserTold(std::string_view message) {
    ExpectOldDatabaseKept();
    EXPECT_EQ(ui_.Messages(), std::vector<std::string>{std::string(message)});
  }

  fs::path folder_ = dir_ / "disk";
  Bytes old_file_;
};

TEST_F(SaveFailure, FolderThatCannotBeWritten) {
  ScratchFileSystem disk(folder_, "64k");
  if (!disk.Mounted()) {
    GTEST_SKIP() << disk.Error();
  }
  LoadOldDatabaseAndGrowTo(3);
  if (!disk.MakeReadOnly()) {
    GTEST_SKIP() << disk.Error();
  }
  EXPECT_FALSE(Save());
  ExpectOldDatabaseKeptAndUserTold(messages::kCouldNotOpenDatabaseForWriting);
  const SaveOutcome outcome = SaveDatabaseFile(state_, store_.collection, {});
  EXPECT_EQ(outcome.result, SaveResult::kCouldNotCreate);
  EXPECT_EQ(outcome.error_number, EROFS);
}

TEST_F(SaveFailure, DatabasePathThatIsAFolder) {
  const fs::path folder_named_like_the_database = DatabasePath();
  fs::create_directory(folder_named_like_the_database);
  WriteFile(folder_named_like_the_database / "keep", std::string_view("contents"));
  state_.path = folder_named_like_the_database.string();
  store_.collection.AppendRecord("one", LogoBitmap{});

  EXPECT_FALSE(Save());
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{std::string(messages::kCouldNotOpenDatabaseForWriting)});
  const SaveOutcome outcome = SaveDatabaseFile(state_, store_.collection, {});
  EXPECT_EQ(outcome.result, SaveResult::kCouldNotCreate);
  EXPECT_EQ(outcome.error_number, EISDIR);
  EXPECT_TRUE(fs::is_directory(folder_named_like_the_database));
  EXPECT_EQ(NamesIn(folder_named_like_the_database), std::vector<std::string>{"keep"});
  EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{"LogoferryDB.PDB"});
}

TEST_F(SaveFailure, DiskThatFillsUpDuringTheWrite) {
  // 16 KiB hold the old database but not the new one of 200 records (33,280 bytes).
  ScratchFileSystem disk(folder_, "16k");
  if (!disk.Mounted()) {
    GTEST_SKIP() << disk.Error();
  }
  LoadOldDatabaseAndGrowTo(200);
  EXPECT_FALSE(Save());
  ExpectOldDatabaseKeptAndUserTold(messages::kCouldNotWriteDatabase);
  const SaveOutcome outcome = SaveDatabaseFile(state_, store_.collection, {});
  EXPECT_EQ(outcome.result, SaveResult::kCouldNotWrite);
  EXPECT_EQ(outcome.error_number, ENOSPC);
}

TEST_F(SaveFailure, FileSizeLimitReachedDuringTheWrite) {
  LoadOldDatabaseAndGrowTo(200);
  // The limit holds for the whole process, so the save runs in a child; with SIGXFSZ ignored
  // the write past the limit fails instead of ending the process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      ::_exit(3);
    }
    logo_test::RecordingUserInterface ui;
    const bool saved = SaveDatabase(state_, store_, ui);
    const bool told =
        ui.Messages() == std::vector<std::string>{std::string(messages::kCouldNotWriteDatabase)};
    ::_exit(saved ? 1 : (told ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the save ended the process";
  ASSERT_NE(WEXITSTATUS(status), 3) << "cannot set a file-size limit";
  EXPECT_NE(WEXITSTATUS(status), 1) << "a save cut short by the limit reported success";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the user was not told exactly that the save failed";
  ExpectOldDatabaseKept();
}

TEST_F(SaveFailure, MoreRecordsThanTheCountCanHold) {
  LoadOldDatabaseAndGrowTo(65'536);
  EXPECT_FALSE(Save());
  ExpectOldDatabaseKeptAndUserTold(messages::kTooManyPicturesToSave);
  const SaveOutcome outcome = SaveDatabaseFile(state_, store_.collection, {});
  EXPECT_EQ(outcome.result, SaveResult::kTooManyPictures);
  EXPECT_EQ(outcome.pictures, 65'536u);
}

TEST_F(SaveFailure, TheMostRecordsTheCountCanHoldAreSaved) {
  LoadOldDatabaseAndGrowTo(65'535);
  ASSERT_TRUE(Save());
  const Bytes saved = ReadFile(DatabasePath());
  ASSERT_EQ(saved.size(), 80u + 65'535u * (8 + 158));
  EXPECT_EQ(saved[76], 0xFF);
  EXPECT_EQ(saved[77], 0xFF);
  // The last list entry: offset 80 + 8 x 65,535 + 158 x 65,534, value 0x004004D2 + 65,534.
  const std::size_t last = 78 + 8 * 65'534;
  EXPECT_EQ(
      Bytes(saved.begin() + static_cast<long>(last), saved.begin() + static_cast<long>(last) + 8),
      (Bytes{0x00, 0xA5, 0xFF, 0x0C, 0x00, 0x41, 0x04, 0xD0}));
}

}  // namespace
}  // namespace logo
