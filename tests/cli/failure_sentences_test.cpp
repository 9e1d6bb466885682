// Each outcome of the load, the inspection, the save and the imports, told by both front
// ends: the window's specified text and logoscope-cli's own sentence, one row per outcome. How each
// outcome comes about is tested with the operation (tests/logo, tests/images); this pins the words.
#include "cli/failure_sentences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
using logo::InspectionResult;
using logo::LoadResult;
using logo::SaveResult;

// Each row pairs a load outcome with the window's fixed text and the command line's sentence for a
// file named my.pdb. Rows built by position give the result and an errno, whose system message
// ends the sentence. Designated rows instead set the file_mode or file_size the sentence reads.
TEST(FailureSentences, EachLoadOutcome) {
  // All three read failures share this one window text: missing file, folder or device, and
  // unreadable file. Only the command line tells them apart; the too-short and too-large outcomes
  // have texts of their own.
  const std::string could_not_read(messages::kCouldNotReadDatabase);
  // The file_mode rows differ only in their type bits: S_IFDIR gives "folder", S_IFIFO "named
  // pipe" and S_IFCHR "device". The permission bits beside them play no part in the sentence.
  const struct {
    logo::LoadOutcome outcome;
    std::string text;
    std::string command_line;
  } rows[] = {
      {{LoadResult::kCouldNotOpen, ENOENT},
       could_not_read,
       "my.pdb: cannot read it: No such file or directory"},
      {{LoadResult::kCouldNotOpen, EACCES},
       could_not_read,
       "my.pdb: cannot read it: Permission denied"},
      {{.result = LoadResult::kNotRegularFile, .file_mode = S_IFDIR | 0755},
       could_not_read,
       "my.pdb: it is a folder, not a file"},
      {{.result = LoadResult::kNotRegularFile, .file_mode = S_IFIFO | 0644},
       could_not_read,
       "my.pdb: it is a named pipe, not a file"},
      {{.result = LoadResult::kNotRegularFile, .file_mode = S_IFCHR | 0666},
       could_not_read,
       "my.pdb: it is a device, not a file"},
      {{LoadResult::kCouldNotRead, EIO},
       could_not_read,
       "my.pdb: cannot read it: Input/output error"},
      {{.result = LoadResult::kTooShort, .file_size = 12},
       std::string(messages::kDatabaseTooShort),
       "my.pdb is not a Logoferry backup database: it is shorter than the 78 bytes of a "
       "database's header"},
      {{LoadResult::kTooLarge},
       std::string(messages::kDatabaseTooLarge),
       "my.pdb: its pictures do not fit into the memory at hand, so it was not read"},
  };
  // SCOPED_TRACE labels any failure with the expected sentence, since the rows carry no name of
  // their own.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command_line);
    // The window's text stays as it is; the command line names the file and the reason.
    EXPECT_EQ(logo::LoadFailureText(row.outcome.result), row.text);
    EXPECT_EQ(cli::LoadFailureSentence(row.outcome, "my.pdb"), row.command_line);
  }
}

// The inspection uses the load's sentences for the same causes and has no window text to check.
// The expectations alone pin its wording.
TEST(FailureSentences, EachInspectionOutcome) {
  const struct {
    InspectionResult result;
    int error_number;
    mode_t file_mode;
    std::string command_line;
  } rows[] = {
      {InspectionResult::kCouldNotOpen, ENOENT, 0,
       "my.pdb: cannot read it: No such file or directory"},
      {InspectionResult::kNotRegularFile, 0, S_IFDIR | 0755, "my.pdb: it is a folder, not a file"},
      {InspectionResult::kCouldNotRead, EIO, 0, "my.pdb: cannot read it: Input/output error"},
      {InspectionResult::kTooShort, 0, 0,
       "my.pdb is not a Logoferry backup database: it is shorter than the 78 bytes of a "
       "database's header"},
  };
  // Each outcome is filled field by field from the row. A row whose cause uses no errno or no file
  // mode passes zero there.
  for (const auto& row : rows) {
    logo::InspectionOutcome outcome;
    outcome.result = row.result;
    outcome.error_number = row.error_number;
    outcome.file_mode = row.file_mode;
    EXPECT_EQ(cli::InspectionFailureSentence(outcome, "my.pdb"), row.command_line);
  }
}

TEST(FailureSentences, EachSaveOutcome) {
  const struct {
    SaveResult result;
    int error_number;
    // Empty for kChangedSinceRead and kStoppedBeforeWriting, which have no window text. The
    // message constants are string_views, so they compare directly.
    std::string_view window;
    // Empty for kSaved, since a save that succeeded has nothing to report on the command line. The
    // errno rows show the three shapes: with a system message, the EISDIR folder wording, or plain
    // "cannot write it" when the errno is zero.
    std::string command_line;
    std::string command_line_with_backup;
  } rows[] = {
      {SaveResult::kSaved, 0, messages::kReinstallDatabase, "", ""},
      {SaveResult::kTooManyPictures, 0, messages::kTooManyPicturesToSave,
       "my.pdb: a Logoferry backup database holds at most 65,535 pictures, so nothing was saved",
       "my.pdb: a Logoferry backup database holds at most 65,535 pictures, so nothing was saved"},
      {SaveResult::kChangedSinceRead, 0, "",
       "my.pdb: another program changed the database after logoscope-cli read it, so nothing "
       "was saved",
       "my.pdb: another program changed the database after logoscope-cli read it, so nothing "
       "was saved"},
      {SaveResult::kCouldNotCreate, EROFS, messages::kCouldNotOpenDatabaseForWriting,
       "my.pdb: cannot write it: Read-only file system, so nothing was saved",
       "my.pdb: cannot write it: Read-only file system, so nothing was saved"},
      {SaveResult::kCouldNotCreate, EISDIR, messages::kCouldNotOpenDatabaseForWriting,
       "my.pdb: it is a folder, not a file, so nothing was saved",
       "my.pdb: it is a folder, not a file, so nothing was saved"},
      {SaveResult::kCouldNotCreate, 0, messages::kCouldNotOpenDatabaseForWriting,
       "my.pdb: cannot write it, so nothing was saved",
       "my.pdb: cannot write it, so nothing was saved"},
      {SaveResult::kCouldNotWrite, ENOSPC, messages::kCouldNotWriteDatabase,
       "my.pdb: cannot write it: No space left on device, so it was left as it was",
       "my.pdb: cannot write it: No space left on device, so it was left as it was"},
      {SaveResult::kDamaged, EIO, messages::kDatabaseMayBeDamaged,
       "my.pdb: cannot write it completely: Input/output error, so it may be damaged",
       "my.pdb: cannot write it completely: Input/output error, so it may be damaged; "
       "my.pdb.bak holds it as it was before the command"},
      {SaveResult::kBusy, 0, messages::kDatabaseBusy,
       "my.pdb: another program is changing the database, so nothing was saved",
       "my.pdb: another program is changing the database, so nothing was saved"},
      // The command that stopped its own save has said why (its copy in DB.bak failed).
      {SaveResult::kStoppedBeforeWriting, 0, "", "my.pdb: nothing was saved",
       "my.pdb: nothing was saved"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command_line);
    EXPECT_EQ(logo::SaveOutcomeText(row.result), row.window);
    // The third member is 3 in every row, so it plays no part in how the rows differ.
    const logo::SaveOutcome outcome{row.result, row.error_number, 3};
    EXPECT_EQ(cli::SaveFailureSentence(outcome, "my.pdb", false), row.command_line);
    // The true flag asks for the backup's name where the outcome calls for it. The sentence names
    // the backup by adding ".bak" to the path given.
    EXPECT_EQ(cli::SaveFailureSentence(outcome, "my.pdb", true), row.command_line_with_backup);
  }
}

// The window text depends on both the outcome and the path. The command line echoes the path as
// given and says what the file was taken to be.
TEST(FailureSentences, EachImportOutcome) {
  const std::string could_not_open(messages::kCouldNotOpenFile);
  const std::string no_valid(messages::kNoValidPixFile);
  // No closing full stop here, because the sentence functions leave it to the front end.
  // failure_table_test shows the stop the CLI adds to each whole line.
  const std::string formats =
      "logoscope-cli reads PNG, GIF, BMP, PBM/PGM/PPM, XBM, NOL, NGG, NCG, NLM, OTB and WBMP "
      "files";
  const struct {
    logo::ImportOutcome outcome;
    std::string path;
    std::string window;  // single-byte text
    std::string command_line;
  } rows[] = {
      {{ImportResult::kCouldNotOpen, ENOENT},
       "pics/a.gif",
       could_not_open,
       "pics/a.gif: cannot read it: No such file or directory"},
      {{.result = ImportResult::kNotRegularFile, .file_mode = S_IFDIR | 0755},
       "folder",
       could_not_open,
       "folder: it is a folder, not a file"},
      {{ImportResult::kCouldNotRead, EIO},
       "a.gif",
       could_not_open,
       "a.gif: cannot read it: Input/output error"},
      {{.result = ImportResult::kNotValid, .kind = "a JPEG picture"},
       "photo.jpg",
       no_valid,
       "photo.jpg is a JPEG picture; " + formats},
      {{.result = ImportResult::kNotValid, .kind = "a GIF picture", .damaged = true},
       "cut.gif",
       no_valid,
       "cut.gif looks like a GIF picture but cannot be read as one: it is damaged or "
       "cut short"},
      {{ImportResult::kNotValid},
       "noise.bin",
       no_valid,
       "noise.bin is not a picture file; " + formats},
      // The window names the file without its folder in the handheld's characters; the
      // command line the path as it was given.
      {{.result = ImportResult::kSizeRefused, .width = 90, .height = 30},
       "pics/caf\xC3\xA9\xE2\x98\x83.png",
       "caf\xE9?.png is 90 x 30 pixels; a Logoferry picture is 72 x 14.",
       "pics/caf\xC3\xA9\xE2\x98\x83.png is 90 x 30 pixels; a Logoferry picture is 72 x 14"},
  };
  // ImportFailureText takes the path too, since the size refusal names the file. All other
  // outcomes give a fixed window text that ignores it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(logo::ImportFailureText(row.outcome, row.path), row.window);
    EXPECT_EQ(cli::ImportFailureSentence(row.outcome, row.path), row.command_line);
  }
}

// The path is echoed inside a command the user can retype. A path with nothing a shell splits
// stays bare. One with a space or a quote is wrapped in single quotes, each inner quote written as
// '\'' so a shell reads the name back whole.
TEST(FailureSentences, ADatabaseGivenWithoutItsIndex) {
  EXPECT_EQ(cli::MissingIndexSentence("show", "LogoferryDB.PDB"),
            "LogoferryDB.PDB is a Logoferry backup database; name the picture too: "
            "logoscope-cli show LogoferryDB.PDB INDEX");
  // Quoted as a shell takes it back.
  EXPECT_EQ(cli::MissingIndexSentence("sms", "my logos/it's.pdb"),
            "my logos/it's.pdb is a Logoferry backup database; name the picture too: "
            "logoscope-cli sms 'my logos/it'\\''s.pdb' INDEX");
}

}  // namespace
}  // namespace cli_test
