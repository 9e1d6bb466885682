// What logoscope-cli says when something goes wrong, as a user in the folder meets it: one
// row per fault, the command as typed with paths as given, the exact lines on standard error
// and the status (1 a failure, 2 a command line that is wrong), nothing on standard output.
//
// Tests run as root, whom permission bits do not stop: a folder that may not be written is a
// tmpfs mounted read-only, and a full disk a small tmpfs filled up. Where mounting is not
// allowed, the test says so and skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/logo/scratch_file_system.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ScratchFileSystem;
using logo_test::ShellQuote;
using logo_test::WriteFile;

// Unlike the bare list in failure_sentences_test, this ends with the full stop the command line
// adds. It can therefore close an expected line of standard error as it stands.
constexpr std::string_view kFormatsRead =
    "logoscope-cli reads PNG, GIF, BMP, PBM/PGM/PPM, XBM, NOL, NGG, NCG, NLM, OTB and WBMP files.";

// fault labels the row in the trace, and arguments are the command as typed, starting with its
// name. status is the expected exit status, and err is all of standard error, byte for byte.
struct Failure {
  std::string fault;
  std::vector<std::string> arguments;
  int status;
  std::string err;
};

// Builds a scratch folder holding one of each thing a fault needs. It then runs rows of failing
// commands there, checking that each says its sentence and changes nothing.
class FailureTable : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // The database as a handheld and the program's save lay it out, its record list naming
    // where each record lies, which is how a database is told from other files.
    ASSERT_EQ(Run({"rename", "--no-backup", "{DB}", "0", "Blank"}).status, 0);
    db_bytes_ = ReadFile(DatabasePath());
    // The folder path is shell-quoted so that a path with spaces or quotes still reaches cd whole.
    const std::string in_dir = "cd " + ShellQuote(dir_.Path().string()) + " && ";
    // The pictures the peers make of kinds the import does not read.
    ASSERT_EQ(RunCommand(in_dir + "convert -size 72x14 xc:white -fill black -draw "
                                  "'rectangle 10,2 40,9' photo.jpg && "
                                  "convert -size 72x14 xc:white scan.tiff && "
                                  "convert -size 72x14 xc:white a.gif && "
                                  "head -c 30 a.gif > cut.gif"),
              0);
    // Just enough of a PDF's start and end to be recognised as a PDF document, not as text.
    WriteFile(dir_ / "manual.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n");
    // Used both as a text file given as a picture and as a file standing where export --all wants
    // a folder.
    WriteFile(dir_ / "notes.txt", "logos to make:\n- the club's\n");
    // Zero bytes, which the import names "an empty file" despite its .nol name.
    WriteFile(dir_ / "empty.nol", "");
    // A copy of the database, for the row that gives one where a picture file is expected.
    WriteFile(dir_ / "other.PDB", db_bytes_);
    // The space makes this the name a shell would split, for the quoting row.
    WriteFile(dir_ / "my logos.PDB", db_bytes_);
    std::filesystem::create_directory(dir_ / "pictures");
    // A folder under a picture's name, standing where export --force would write shown.png.
    std::filesystem::create_directory(dir_ / "shown.png");
  }

  // Runs every row from the scratch folder. Each row must fail with the given status and exact
  // standard error and print nothing on standard output. The database is checked after each row,
  // so a row that wrote would be caught at that row.
  void Check(const std::vector<Failure>& table) {
    for (const Failure& row : table) {
      SCOPED_TRACE(row.fault);
      const CliResult result = RunCliIn(dir_.Path(), row.arguments);
      EXPECT_EQ(result.status, row.status);
      EXPECT_EQ(result.err, row.err);
      EXPECT_EQ(result.out, "");
      // Nothing was changed by any of them.
      EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
    }
  }
};

// Status 2 marks a command line that is wrong: a mistyped option, a mistyped command or a missing
// index; every other fault gives 1. The huge index has 20 digits, about 1e20, past the largest
// 64-bit value of about 1.8e19. Even so, it gets the "no picture" sentence, echoed as typed, with
// status 1.
TEST_F(FailureTable, EachFaultWithItsSentenceAndStatus) {
  const std::string formats(kFormatsRead);
  Check({
      {"a missing file",
       {"list", "mylogos.pdb"},
       1,
       "logoscope-cli: mylogos.pdb: cannot read it: No such file or directory.\n"},
      {"a missing picture file",
       {"add", "LogoferryDB.PDB", "logo.gif"},
       1,
       "logoscope-cli: logo.gif: cannot read it: No such file or directory.\n"},
      {"a folder in the way of a picture",
       {"add", "LogoferryDB.PDB", "pictures"},
       1,
       "logoscope-cli: pictures: it is a folder, not a file.\n"},
      {"a folder in the way of the database",
       {"list", "pictures/"},
       1,
       "logoscope-cli: pictures/: it is a folder, not a file.\n"},
      {"a folder in the way of an exported file",
       {"export", "--force", "LogoferryDB.PDB", "0", "shown.png"},
       1,
       "logoscope-cli: shown.png: it is a folder, not a file.\n"},
      {"a folder that cannot be made",
       {"export", "LogoferryDB.PDB", "--all", "out/nol"},
       1,
       "logoscope-cli: out/nol: cannot make this folder: No such file or directory.\n"},
      {"a file in the way of the folder",
       {"export", "LogoferryDB.PDB", "--all", "notes.txt"},
       1,
       "logoscope-cli: notes.txt: it is a file, not a folder.\n"},
      {"a sheet in a folder that is not there",
       {"sheet", "LogoferryDB.PDB", "nowhere/sheet.png"},
       1,
       "logoscope-cli: Couldn't create the sheet nowhere/sheet.png: No such file or "
       "directory.\n"},
      {"a database that cannot be made",
       {"new", "nowhere/LogoferryDB.PDB"},
       1,
       "logoscope-cli: nowhere/LogoferryDB.PDB: cannot create it: No such file or directory, so "
       "nothing was written.\n"},
      {"a missing list of numbers",
       {"send", "--dry-run", "--smsc", "smsc.example", "--system-id", "logos", "--as", "caller",
        "--to-file", "numbers.txt", "LogoferryDB.PDB", "0"},
       1,
       "logoscope-cli: numbers.txt: cannot read it: No such file or directory.\n"},
      {"a folder in the way of the list of numbers",
       {"send", "--dry-run", "--smsc", "smsc.example", "--system-id", "logos", "--as", "caller",
        "--to-file", "pictures", "LogoferryDB.PDB", "0"},
       1,
       "logoscope-cli: pictures: it is a folder, not a file.\n"},
      {"a JPEG",
       {"show", "photo.jpg"},
       1,
       "logoscope-cli: photo.jpg is a JPEG picture; " + formats + "\n"},
      {"a TIFF",
       {"add", "LogoferryDB.PDB", "scan.tiff"},
       1,
       "logoscope-cli: scan.tiff is a TIFF picture; " + formats + "\n"},
      {"a PDF",
       {"show", "manual.pdf"},
       1,
       "logoscope-cli: manual.pdf is a PDF document; " + formats + "\n"},
      {"a text file",
       {"sms", "--as", "caller", "notes.txt"},
       1,
       "logoscope-cli: notes.txt is a text file; " + formats + "\n"},
      {"an empty file",
       {"show", "empty.nol"},
       1,
       "logoscope-cli: empty.nol is an empty file; " + formats + "\n"},
      {"a damaged GIF",
       {"show", "cut.gif"},
       1,
       "logoscope-cli: cut.gif looks like a GIF picture but cannot be read as one: it is "
       "damaged or cut short.\n"},
      {"a database given as a picture",
       {"add", "LogoferryDB.PDB", "other.PDB"},
       1,
       "logoscope-cli: other.PDB is a Logoferry backup database; " + formats + "\n"},
      {"a mistyped option",
       {"export", "--netwrok", "901-70", "LogoferryDB.PDB", "0", "a.nol"},
       2,
       "logoscope-cli: --netwrok is not an option of export; did you mean --network?\n"},
      {"a mistyped command",
       {"lsit", "LogoferryDB.PDB"},
       2,
       "logoscope-cli: 'lsit' is not a command; did you mean 'list'?\n"},
      {"a huge index",
       {"show", "LogoferryDB.PDB", "99999999999999999999"},
       1,
       "logoscope-cli: LogoferryDB.PDB: it holds 3 pictures, so there is no picture "
       "99999999999999999999.\n"},
      {"a missing index",
       {"show", "LogoferryDB.PDB"},
       2,
       "logoscope-cli: LogoferryDB.PDB is a Logoferry backup database; name the picture too: "
       "logoscope-cli show LogoferryDB.PDB INDEX.\n"},
      {"a missing index, of a database whose name a shell would split",
       {"sms", "--as", "caller", "my logos.PDB"},
       2,
       "logoscope-cli: my logos.PDB is a Logoferry backup database; name the picture too: "
       "logoscope-cli sms 'my logos.PDB' INDEX.\n"},
  });
  // None of the targets the failed commands named was created. out shows export --all made no
  // parent of out/nol, a.nol shows the mistyped option stopped the export, and nowhere shows sheet
  // and new made no folder.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.nol"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere"));
}

// No permission to write: the folder is a file system mounted read-only, which stops root too.
TEST_F(FailureTable, NoPermissionToWrite) {
  // ScratchFileSystem mounts a 64k tmpfs over ro; where the mount fails, Mounted is false and the
  // test skips with the reason.
  std::filesystem::create_directory(dir_ / "ro");
  ScratchFileSystem read_only(dir_ / "ro", "64k");
  if (!read_only.Mounted()) {
    GTEST_SKIP() << "a folder that may not be written needs a tmpfs mounted read-only: "
                 << read_only.Error();
  }
  // The database must be written before MakeReadOnly, since nothing can be put into ro afterwards.
  WriteFile(dir_ / "ro" / "LogoferryDB.PDB", db_bytes_);
  ASSERT_TRUE(read_only.MakeReadOnly()) << read_only.Error();
  // Each write path meets the read-only mount: saving over a database, writing an export, making a
  // folder and creating a new database. The save and create sentences add what became of the data;
  // the export and folder ones end at the reason.
  Check({
      {"a database that may not be written",
       {"rename", "ro/LogoferryDB.PDB", "0", "Home"},
       1,
       "logoscope-cli: ro/LogoferryDB.PDB: cannot write it: Read-only file system, so nothing "
       "was saved.\n"},
      {"an exported file that may not be written",
       {"export", "LogoferryDB.PDB", "0", "ro/home.png"},
       1,
       "logoscope-cli: ro/home.png: cannot write it: Read-only file system.\n"},
      {"a folder that may not be made",
       {"export", "LogoferryDB.PDB", "--all", "ro/all"},
       1,
       "logoscope-cli: ro/all: cannot make this folder: Read-only file system.\n"},
      {"a database that may not be made",
       {"new", "ro/new.PDB"},
       1,
       "logoscope-cli: ro/new.PDB: cannot create it: Read-only file system, so nothing was "
       "written.\n"},
  });
  // Check only compares the scratch folder's own database, so the copy in ro is compared here.
  EXPECT_EQ(ReadFile(dir_ / "ro" / "LogoferryDB.PDB"), db_bytes_);
}

// A full disk: a tmpfs too small for what is written.
TEST_F(FailureTable, AFullDisk) {
  std::filesystem::create_directory(dir_ / "full");
  ScratchFileSystem disk(dir_ / "full", "64k");
  if (!disk.Mounted()) {
    GTEST_SKIP() << "a full disk needs a small tmpfs: " << disk.Error();
  }
  // Written first, while the 64 KiB still have room for it.
  WriteFile(dir_ / "full" / "LogoferryDB.PDB", db_bytes_);
  // What is left of the 64 KiB: less than the database grown by 400 pictures, and less than
  // one exported PNG.
  ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) +
                       " && (head -c 65536 /dev/zero > full/filler; true)"),
            0);
  std::vector<std::string> add = {"add", "--no-backup", "full/LogoferryDB.PDB"};
  add.insert(add.end(), 400, "a.gif");
  // Dropping "--no-backup", at index 1, makes the add write DB.bak first. That copy fails for lack
  // of space and is reported on its own line. The save then goes ahead and fails with the same
  // sentence as the add without a copy.
  std::vector<std::string> add_with_copy = add;
  add_with_copy.erase(add_with_copy.begin() + 1);
  Check({
      {"a database on a full disk", add, 1,
       "logoscope-cli: full/LogoferryDB.PDB: cannot write it: No space left on device, so it "
       "was left as it was.\n"},
      {"a database and its copy on a full disk", add_with_copy, 1,
       "logoscope-cli: full/LogoferryDB.PDB.bak: cannot write it: No space left on device, so "
       "the database is saved without a copy.\n"
       "logoscope-cli: full/LogoferryDB.PDB: cannot write it: No space left on device, so it "
       "was left as it was.\n"},
      {"an exported file on a full disk",
       {"export", "LogoferryDB.PDB", "0", "full/home.png"},
       1,
       "logoscope-cli: full/home.png: cannot write it: No space left on device.\n"},
  });
  // Both adds left the database's bytes as they were, and the failed export left no partial
  // home.png behind.
  EXPECT_EQ(ReadFile(dir_ / "full" / "LogoferryDB.PDB"), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "full" / "home.png"));
}

}  // namespace
}  // namespace cli_test
