// Each outcome of the load, the save and the imports, told by both front ends: the window's
// specified text and logoscope-cli's own sentence, one row per outcome. How each outcome comes
// about is tested with the operation (tests/logo, tests/images); this pins the words.
#include "cli/failure_sentences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/import_outcome.h"
#include "logo/messages.h"

namespace cli_test {
namespace {

namespace messages = logo::messages;
using logo::ImportResult;
using logo::LoadResult;
using logo::SaveResult;

TEST(FailureSentences, EachLoadOutcome) {
  const std::string could_not_read(messages::kCouldNotReadDatabase);
  const struct {
    LoadResult result;
    int error_number;
    std::string text;
  } rows[] = {
      {LoadResult::kCouldNotOpen, ENOENT, could_not_read},
      {LoadResult::kNotRegularFile, 0, could_not_read},
      {LoadResult::kCouldNotRead, EIO, could_not_read},
      {LoadResult::kTooShort, 0, std::string(messages::kDatabaseTooShort)},
      {LoadResult::kTooLarge, 0, std::string(messages::kDatabaseTooLarge)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.result));
    EXPECT_EQ(logo::LoadFailureText(row.result), row.text);
    // logoscope-cli says what the window says, after the path.
    EXPECT_EQ(cli::LoadFailureSentence({row.result, row.error_number}), row.text);
  }
}

TEST(FailureSentences, EachSaveOutcome) {
  const struct {
    SaveResult result;
    std::string_view window;
    std::string command_line;
    std::string command_line_with_backup;
  } rows[] = {
      {SaveResult::kSaved, messages::kReinstallDatabase, "", ""},
      {SaveResult::kTooManyPictures, messages::kTooManyPicturesToSave,
       "a Logoferry backup database holds at most 65,535 pictures, so nothing was saved",
       "a Logoferry backup database holds at most 65,535 pictures, so nothing was saved"},
      {SaveResult::kChangedSinceRead, "",
       "another program changed the database after logoscope-cli read it, so nothing was saved",
       "another program changed the database after logoscope-cli read it, so nothing was saved"},
      {SaveResult::kCouldNotCreate, messages::kCouldNotOpenDatabaseForWriting,
       "couldn't open the database for writing, so nothing was saved",
       "couldn't open the database for writing, so nothing was saved"},
      {SaveResult::kCouldNotWrite, messages::kCouldNotWriteDatabase,
       "couldn't write the database, so it was left as it was",
       "couldn't write the database, so it was left as it was"},
      {SaveResult::kDamaged, messages::kDatabaseMayBeDamaged,
       "couldn't write the database completely, so it may be damaged",
       "couldn't write the database completely, so it may be damaged; my.pdb.bak holds it as it "
       "was before the command"},
      {SaveResult::kBusy, messages::kDatabaseBusy,
       "another program is changing the database, so nothing was saved",
       "another program is changing the database, so nothing was saved"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.result));
    EXPECT_EQ(logo::SaveOutcomeText(row.result), row.window);
    const logo::SaveOutcome outcome{row.result, 0, 3};
    EXPECT_EQ(cli::SaveFailureSentence(outcome, "my.pdb", false), row.command_line);
    EXPECT_EQ(cli::SaveFailureSentence(outcome, "my.pdb", true), row.command_line_with_backup);
  }
}

TEST(FailureSentences, EachImportOutcome) {
  const std::string could_not_open(messages::kCouldNotOpenFile);
  const std::string no_valid(messages::kNoValidPixFile);
  const struct {
    logo::ImportOutcome outcome;
    std::string path;
    std::string window;  // single-byte text
    std::string command_line;
  } rows[] = {
      {{ImportResult::kCouldNotOpen, ENOENT}, "a.gif", could_not_open, could_not_open},
      {{ImportResult::kNotRegularFile}, "folder", could_not_open, could_not_open},
      {{ImportResult::kCouldNotRead, EIO}, "a.gif", could_not_open, could_not_open},
      {{ImportResult::kNotValid}, "notes.txt", no_valid, no_valid},
      // The file's name without its folder, in the handheld's characters for the window and
      // back in UTF-8, with '?' for what it cannot hold, on the command line.
      {{ImportResult::kSizeRefused, 0, 90, 30},
       "pics/caf\xC3\xA9\xE2\x98\x83.png",
       "caf\xE9?.png is 90 x 30 pixels; a Logoferry picture is 72 x 14.",
       "caf\xC3\xA9?.png is 90 x 30 pixels; a Logoferry picture is 72 x 14."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(logo::ImportFailureText(row.outcome, row.path), row.window);
    EXPECT_EQ(cli::ImportFailureSentence(row.outcome, row.path), row.command_line);
  }
}

}  // namespace
}  // namespace cli_test
