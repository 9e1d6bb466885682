/*
 * Tests how the program finds its backup database. On a first run it shows a prompt and a file
 * dialog, then writes the chosen path into a settings file in the folder it started in; later runs
 * take the first line of that file without asking. The tests check the recorded user-interface
 * calls, that the starting folder is current again after a dialog that moves away, and how
 * settings files that cannot be created or written whole are reported and left behind. Each test
 * works in its own scratch folder with separate start and elsewhere subfolders.
 */
#include "logo/database_location.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/messages.h"
#include "tests/logo/scratch_file_system.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::BytesOf;
using logo_test::ReadFile;
using logo_test::RecordingUserInterface;
using logo_test::ScopedWorkingDirectory;
using logo_test::ScratchFolder;
using logo_test::WriteFile;

// Each recorded call is the method's name, a space and its argument, so expected call lists are
// built the same way.
const std::string kPrompt = "ShowMessage " + std::string(messages::kLocateDatabase);
// The dialog call records the filter's description and pattern joined by a bar, matching the
// filter checked below.
const std::string kDialog = "ChooseFileToOpen Logoferry Backup Database|LogoferryDB.PDB";

// Where the "dialog" moves the working directory while it is open, as a file dialog may.
fs::path dialog_browses_to;
// A plain function cannot capture, so the global, set just before each dialog, tells it where to
// move.
void BrowseElsewhere() {
  fs::current_path(dialog_browses_to);
}

class DatabaseLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(start_);
    fs::create_directory(elsewhere_);
  }

  ScratchFolder dir_;
  // start_ and elsewhere_ are built from dir_, which works only because dir_ is declared first and
  // so constructed first.
  fs::path start_ = dir_ / "start";
  fs::path elsewhere_ = dir_ / "elsewhere";
};

TEST_F(DatabaseLocation, FirstRunAsksOnceAndRemembersThePathInTheStartingFolder) {
  for (const std::string& path :
       {std::string("/home/palm/Backup/LogoferryDB.PDB"),
        std::string("/mnt/c/Handheld Backups/user one/LogoferryDB.PDB")}) {
    SCOPED_TRACE(path);
    // Removing the settings file makes each iteration a first run; otherwise the second path would
    // be read from the first one's file.
    fs::remove(start_ / kSettingsFileName);
    ScopedWorkingDirectory in_start(start_);
    {
      RecordingUserInterface ui;
      ui.dialog_answers.push_back(path);
      // The dialog moves the working directory away, so the test can show that the settings file
      // still lands in start_ and not in elsewhere_.
      dialog_browses_to = elsewhere_;
      ui.while_dialog_open = BrowseElsewhere;

      EXPECT_EQ(LocateDatabase(ui), path);
      EXPECT_EQ(ui.calls, (std::vector<std::string>{kPrompt, kDialog}));
      ASSERT_EQ(ui.filters_asked.size(), 1u);
      EXPECT_EQ(ui.filters_asked[0].description, "Logoferry Backup Database");
      EXPECT_EQ(ui.filters_asked[0].pattern, "LogoferryDB.PDB");
      EXPECT_TRUE(fs::equivalent(fs::current_path(), start_))
          << "the folder the program started in is current again";
      // The file holds the chosen path followed by a newline.
      EXPECT_EQ(ReadFile(start_ / kSettingsFileName), BytesOf(path + "\n"));
      EXPECT_FALSE(fs::exists(elsewhere_ / kSettingsFileName));
    }
    {
      // The second run finds the path without asking.
      RecordingUserInterface ui;
      // This run reads the file just written, so neither the prompt nor the dialog is called.
      EXPECT_EQ(LocateDatabase(ui), path);
      EXPECT_TRUE(ui.calls.empty());
    }
  }
}

TEST_F(DatabaseLocation, ExistingSettingsFileGivesItsFirstLineAndStaysAsItWas) {
  struct Case {
    const char* contents;
    const char* path;
  };
  for (const Case& c : {
           // The cases cover a plain newline, a CRLF ending, no line break, a second line that is
           // ignored, and empty files, which give an empty path rather than no path.
           Case{"/srv/palm backup/LogoferryDB.PDB\n", "/srv/palm backup/LogoferryDB.PDB"},
           Case{"C:\\Handheld\\user\\LogoferryDB.PDB\r\n", "C:\\Handheld\\user\\LogoferryDB.PDB"},
           Case{"/no/line/break/LogoferryDB.PDB", "/no/line/break/LogoferryDB.PDB"},
           Case{"/first/LogoferryDB.PDB\n/second/LogoferryDB.PDB\n", "/first/LogoferryDB.PDB"},
           Case{"\n", ""},
           Case{"", ""},
       }) {
    SCOPED_TRACE(c.contents);
    WriteFile(start_ / kSettingsFileName, std::string_view(c.contents));
    ScopedWorkingDirectory in_start(start_);
    RecordingUserInterface ui;
    EXPECT_EQ(LocateDatabase(ui), c.path);
    EXPECT_TRUE(ui.calls.empty()) << "no prompt and no dialog";
    // Reading leaves the settings file byte for byte as it was.
    EXPECT_EQ(ReadFile(start_ / kSettingsFileName), BytesOf(c.contents));
  }
}

TEST_F(DatabaseLocation, CancellingTheDialogGivesNothingAndWritesNothing) {
  ScopedWorkingDirectory in_start(start_);
  RecordingUserInterface ui;  // no answer: the dialog is cancelled
  EXPECT_EQ(LocateDatabase(ui), std::nullopt);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{kPrompt, kDialog}));
  // An empty folder shows that no settings file, nor any other file, was created.
  EXPECT_TRUE(fs::is_empty(start_));
}

TEST_F(DatabaseLocation, SettingsFileThatCannotBeCreatedIsReported) {
  // A 64k scratch file system is mounted over start_ and then made read-only; where either step
  // fails the test is skipped with the reason.
  logo_test::ScratchFileSystem scratch(start_, "64k");
  if (!scratch.Mounted()) {
    GTEST_SKIP() << scratch.Error();
  }
  if (!scratch.MakeReadOnly()) {
    GTEST_SKIP() << scratch.Error();
  }
  ScopedWorkingDirectory in_start(start_);
  RecordingUserInterface ui;
  ui.dialog_answers.push_back("/home/palm/Backup/LogoferryDB.PDB");
  EXPECT_EQ(LocateDatabase(ui), std::nullopt);
  EXPECT_EQ(ui.calls,
            (std::vector<std::string>{
                kPrompt, kDialog, "ShowMessage " + std::string(messages::kCouldNotWriteSettings)}));
  EXPECT_FALSE(fs::exists(start_ / kSettingsFileName));
  const SettingsWriteOutcome outcome = WriteSettingsFile("/home/palm/Backup/LogoferryDB.PDB");
  EXPECT_EQ(outcome.result, SettingsWriteResult::kCouldNotCreate);
  // Called directly, the writer reports the creation failure with EROFS from the read-only mount.
  EXPECT_EQ(outcome.error_number, EROFS);
}

// The settings file's reading and writing as values: what a front end needs to say why.
TEST_F(DatabaseLocation, SettingsFileOutcomes) {
  ScopedWorkingDirectory in_start(start_);
  const SettingsReading none = ReadSettingsFile();
  EXPECT_EQ(none.database_path, std::nullopt);
  // No settings file yet: no path, and ENOENT says why.
  EXPECT_EQ(none.error_number, ENOENT);
  EXPECT_EQ(WriteSettingsFile("/a/LogoferryDB.PDB").result, SettingsWriteResult::kWritten);
  EXPECT_EQ(ReadSettingsFile().database_path, "/a/LogoferryDB.PDB");
  // An existing settings file is never replaced.
  const SettingsWriteOutcome again = WriteSettingsFile("/b/LogoferryDB.PDB");
  EXPECT_EQ(again.result, SettingsWriteResult::kCouldNotCreate);
  // The second write fails with EEXIST and the first path is still what is read back.
  EXPECT_EQ(again.error_number, EEXIST);
  EXPECT_EQ(ReadSettingsFile().database_path, "/a/LogoferryDB.PDB");
  fs::remove(start_ / kSettingsFileName);
  fs::create_directory(start_ / kSettingsFileName);
  // A folder under the settings file's name reads as an empty path, not as no path.
  EXPECT_EQ(ReadSettingsFile().database_path, "");
}

// A settings file that cannot be written whole (here a file-size limit of 16 bytes, in a child
// that ignores SIGXFSZ so that the write fails instead) is not left behind half-written, where
// the next start would read a cut path from it.
TEST_F(DatabaseLocation, SettingsFileWrittenOnlyInPartIsRemoved) {
  ScopedWorkingDirectory in_start(start_);
  const std::string path = "/srv/handheld backups/" + std::string(100, 'x') + "/LogoferryDB.PDB";
  // Forking confines the file-size limit and the ignored signal to the child, so the parent can
  // still check the folder afterwards.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Without ignoring SIGXFSZ, writing past the limit would kill the child instead of making the
    // write fail, and the exit checks below would not pass.
    std::signal(SIGXFSZ, SIG_IGN);
    // Sixteen bytes is far shorter than the path of more than 130 characters, so the write stops
    // partway.
    const rlimit limit{16, 16};
    // Exit code 3 marks a limit that could not be set, which the parent reports apart from a
    // failed location.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      ::_exit(3);
    }
    RecordingUserInterface ui;
    ui.dialog_answers.push_back(path);
    const bool located = LocateDatabase(ui).has_value();
    const std::vector<std::string> told = ui.Messages();
    // The child passes only if no path came back and the last message shown was the settings-write
    // message.
    const bool reported = !told.empty() && told.back() == messages::kCouldNotWriteSettings;
    ::_exit(!located && reported ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Checked before the result, so a missing limit is not mistaken for the location failing to
  // report.
  ASSERT_NE(WEXITSTATUS(status), 3) << "cannot set a file-size limit";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the location must fail and say why";
  // Back in the parent, the half-written settings file must be gone.
  EXPECT_FALSE(fs::exists(start_ / kSettingsFileName));
}

// A settings file that names no database (it is empty, or the database is gone) makes every
// start fail with the read message; the file is kept and the user is not asked again.
TEST_F(DatabaseLocation, SettingsFileNamingNoDatabaseFailsTheLoadOnEveryStart) {
  for (const std::string& contents :
       {std::string(), (dir_ / "gone" / "LogoferryDB.PDB").string() + "\n"}) {
    SCOPED_TRACE(contents);
    WriteFile(start_ / kSettingsFileName, contents);
    ScopedWorkingDirectory in_start(start_);
    // Two starts show the file is kept and that neither start prompts or opens the dialog again.
    for (int start = 0; start < 2; ++start) {
      RecordingUserInterface ui;
      DatabaseState state;
      LogoStore store;
      EXPECT_FALSE(LoadDatabase(state, store, ui));
      EXPECT_EQ(ui.calls, (std::vector<std::string>{"ShowMessage " +
                                                    std::string(messages::kCouldNotReadDatabase)}));
      // The settings file is left byte for byte as the test wrote it.
      EXPECT_EQ(ReadFile(start_ / kSettingsFileName), BytesOf(contents));
    }
  }
}

}  // namespace
}  // namespace logo
