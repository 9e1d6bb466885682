// A database that another program wrote between the load and the save: the save asks, No
// writes nothing, Yes saves, and after its own save the program knows the file again. A
// database that is gone is saved without a question.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/backup_database.h"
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
using logo_test::WriteFile;

const std::string kQuestion = "AskYesNo " + std::string(messages::kDatabaseChangedSinceRead);
const std::string kReinstall = "ShowMessage " + std::string(messages::kReinstallDatabase);

class ChangedDatabase : public logo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("ours", 1)}));
    ASSERT_TRUE(Load());
    store_.collection.AppendRecord("imported", LogoBitmap{});
    ours_ = logo_test::DatabaseFileAsSaved(
        SampleHeader(),
        {MakeStoredRecord("ours", 1), LogoRecord::FromName("imported", LogoBitmap{}).StoredForm()});
  }
  bool SaveAnswering(std::deque<bool> answers) {
    ui_ = logo_test::RecordingUserInterface();
    ui_.yes_no_answers = std::move(answers);
    return SaveDatabase(state_, store_, ui_);
  }
  Bytes ours_;
};

TEST_F(ChangedDatabase, SaveAsksNoKeepsTheOtherProgramsFileYesSavesAndTheNextSaveAsksNothing) {
  const Bytes theirs = DatabaseFile(
      SampleHeader(), 2, {MakeStoredRecord("synced", 7), MakeStoredRecord("from the handheld", 8)});
  WriteFile(DatabasePath(), theirs);

  EXPECT_FALSE(SaveAnswering({false}));
  EXPECT_EQ(ui_.calls, std::vector<std::string>{kQuestion});
  EXPECT_EQ(ReadFile(DatabasePath()), theirs);

  EXPECT_TRUE(SaveAnswering({true}));
  EXPECT_EQ(ui_.calls, (std::vector<std::string>{kQuestion, kReinstall}));
  EXPECT_EQ(ReadFile(DatabasePath()), ours_);

  EXPECT_TRUE(SaveAnswering({}));
  EXPECT_EQ(ui_.calls, std::vector<std::string>{kReinstall});
}

// Rewritten in place at the same size with its times put back, the file looks unchanged by
// its status alone; its contents tell.
TEST_F(ChangedDatabase, ChangeThatKeepsInodeSizeAndTimesIsSeenInTheContents) {
  struct stat before {};
  ASSERT_EQ(::stat(DatabasePath().c_str(), &before), 0);
  WriteFile(DatabasePath(), DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("ours", 2)}));
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, DatabasePath().c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(DatabasePath().c_str(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(after.st_size, before.st_size);
  const Bytes theirs = ReadFile(DatabasePath());

  EXPECT_FALSE(SaveAnswering({false}));
  EXPECT_EQ(ui_.calls, std::vector<std::string>{kQuestion});
  // The new file, written while the old one was checked, goes with the No.
  EXPECT_EQ(ReadFile(DatabasePath()), theirs);
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "Logoscope.ini"}));

  EXPECT_TRUE(SaveAnswering({true}));
  EXPECT_EQ(ui_.calls, (std::vector<std::string>{kQuestion, kReinstall}));
  EXPECT_EQ(ReadFile(DatabasePath()), ours_);
}

// Loaded to edit, an untouched file is saved without a question; loaded only to read (no
// checksum taken), the same untouched file is taken as changed, so a save asks rather than
// overwrite a file it cannot tell from another program's.
TEST_F(ChangedDatabase, OnlyALoadToEditLetsTheSaveSeeTheFileUnchanged) {
  const Bytes file = DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("ours", 1)});
  for (const DatabaseUse use : {DatabaseUse::kToEdit, DatabaseUse::kOnlyToRead}) {
    SCOPED_TRACE(use == DatabaseUse::kToEdit ? "to edit" : "only to read");
    WriteFile(DatabasePath(), file);
    Restart();
    ui_ = logo_test::RecordingUserInterface();
    ASSERT_TRUE(LoadDatabaseAt(DatabasePath().string(), state_, store_, ui_, use));
    ASSERT_TRUE(state_.file_as_known.has_value());
    EXPECT_EQ(state_.file_as_known->checksum.has_value(), use == DatabaseUse::kToEdit);

    EXPECT_EQ(SaveAnswering({false}), use == DatabaseUse::kToEdit);
    EXPECT_EQ(ui_.calls.front() == kQuestion, use == DatabaseUse::kOnlyToRead);
    EXPECT_EQ(ReadFile(DatabasePath()),
              use == DatabaseUse::kToEdit
                  ? logo_test::DatabaseFileAsSaved(SampleHeader(), {MakeStoredRecord("ours", 1)})
                  : file);
  }
}

// What the caller does before the write (logoscope-cli keeps its copy there) runs only once
// the save goes ahead, and still finds the file as it was.
TEST_F(ChangedDatabase, BeforeWritingRunsOnlyWhenTheSaveGoesAheadAndSeesTheOldFile) {
  const Bytes theirs = DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("synced", 7)});
  WriteFile(DatabasePath(), theirs);
  std::vector<Bytes> seen;
  const auto look = [this, &seen](const FileIdentity*, std::span<const std::uint8_t>) {
    seen.push_back(ReadFile(DatabasePath()));
    return true;
  };

  ui_.yes_no_answers = {false};
  EXPECT_FALSE(SaveDatabase(state_, store_, ui_, look));
  EXPECT_TRUE(seen.empty());

  ui_.yes_no_answers = {true};
  EXPECT_TRUE(SaveDatabase(state_, store_, ui_, look));
  EXPECT_EQ(seen, std::vector<Bytes>{theirs});
  EXPECT_EQ(ReadFile(DatabasePath()), ours_);
}

// A caller whose own step before the write fails (logoscope-cli --force, whose copy could
// not be made) stops the save there: nothing is written, and the outcome says why.
TEST_F(ChangedDatabase, BeforeWritingThatFailsStopsTheSaveBeforeAnythingIsWritten) {
  const Bytes before = ReadFile(DatabasePath());
  int calls = 0;
  const SaveOutcome outcome = SaveDatabaseFile(
      state_, store_.collection, /*confirm=*/{},
      [&calls](const FileIdentity*, std::span<const std::uint8_t>) { return ++calls > 1; });
  EXPECT_EQ(outcome.result, SaveResult::kStoppedBeforeWriting);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ReadFile(DatabasePath()), before);
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "Logoscope.ini"}));
}

TEST_F(ChangedDatabase, DatabaseThatIsGoneIsSavedWithoutAQuestion) {
  fs::remove(DatabasePath());
  EXPECT_TRUE(SaveAnswering({}));
  EXPECT_EQ(ui_.calls, std::vector<std::string>{kReinstall});
  EXPECT_EQ(ReadFile(DatabasePath()), ours_);
}

}  // namespace
}  // namespace logo
