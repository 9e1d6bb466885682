// new: an empty database that Palm::PDB reads as one, that every command then works on, and
// that is never made over a file already there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;

// Tests of the new command; each run gets the fixture's folder, which already holds
// LogoferryDB.PDB and its bytes in db_bytes_.
class NewCommand : public CliFixture {
 protected:
  [[nodiscard]] std::filesystem::path NewPath() const { return dir_ / "new.PDB"; }
};

// Seconds since 1904 by the test's own reckoning, for the dates Palm::PDB prints.
long long PalmNow() {
  // 24,107 days times 86,400 seconds is 2,082,844,800 seconds, added to the Unix time so that it
  // counts from 1904 like the dates in the dump.
  constexpr long long kDaysFrom1904To1970 = 24'107;
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
             .count() +
         kDaysFrom1904To1970 * 86'400;
}

TEST_F(NewCommand, WritesAnEmptyDatabaseThatPalmPdbReadsDatedNow) {
  // The program's two dates are checked against the clock read just before and just after the run,
  // not against a fixed value.
  const long long before = PalmNow();
  const CliResult result = Run({"new", "{DIR}/new.PDB"});
  const long long after = PalmNow();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  // An empty database is exactly 80 bytes, since it holds no records.
  EXPECT_EQ(ReadFile(NewPath()).size(), 80u);
  const std::vector<std::string> dump = PalmPdbDump(NewPath(), dir_ / "dump");
  ASSERT_EQ(dump.size(), 11u) << "the header's lines and the count, no records";
  EXPECT_EQ(dump[0], "name LogoferryDB");
  EXPECT_EQ(dump[1], "attributes 0x0008");
  EXPECT_EQ(dump[2], "version 1");
  for (const std::size_t line : {3u, 4u}) {
    const long long date = std::stoll(dump[line].substr(6));
    EXPECT_GE(date, before) << dump[line];
    EXPECT_LE(date, after) << dump[line];
  }
  EXPECT_EQ(dump[5], "baktime 0");
  EXPECT_EQ(dump[7], "type Logo");
  EXPECT_EQ(dump[8], "creator LgFy");
  EXPECT_EQ(dump.back(), "records 0");
  struct stat made {};
  ASSERT_EQ(::stat(NewPath().c_str(), &made), 0);
  // umask can only be read by setting it, so it is set to 0 and then restored at once; with a
  // umask of 022 the file must be 0644.
  const mode_t umask = ::umask(0);
  ::umask(umask);
  EXPECT_EQ(made.st_mode & 0777, 0666 & ~umask);
  // Only the new database and the dump's folder may appear beside the fixture's database, so no
  // temporary file may be left behind.
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "dump", "new.PDB"}));
}

// Whatever stands at the name stays as it was: a database, a link (even one to nothing), a
// folder.
TEST_F(NewCommand, RefusesWhenSomethingIsThereAndChangesNothing) {
  std::filesystem::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  std::filesystem::create_directory(dir_ / "folder");
  for (const std::string name : {"LogoferryDB.PDB", "dangling", "folder"}) {
    SCOPED_TRACE(name);
    const CliResult result = Run({"new", "{DIR}/" + name});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "logoscope-cli: " + (dir_ / name).string() + " exists, so nothing was written.\n");
  }
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere"));
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "dangling", "folder"}));
  // When the parent folder is missing, the system's error text appears in the message and the
  // status is still 1.
  const CliResult no_folder = Run({"new", "{DIR}/missing/new.PDB"});
  EXPECT_EQ(no_folder.status, 1);
  EXPECT_EQ(no_folder.err, "logoscope-cli: " + (dir_ / "missing/new.PDB").string() +
                               ": cannot create it: No such file or directory, so nothing was "
                               "written.\n");
}

TEST_F(NewCommand, EveryCommandWorksOnTheNewDatabase) {
  ASSERT_EQ(Run({"new", "{DIR}/new.PDB"}).status, 0);
  const CliResult empty = Run({"list", "{DIR}/new.PDB"});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
  const CliResult check = Run({"check", "{DIR}/new.PDB"});
  EXPECT_EQ(check.status, 0) << check.out;

  // A raw PBM of the pattern, 9 bytes a row, the first pixel in the high bit.
  std::string pbm = "P4\n72 14\n";
  // A P4 row packs 72 pixels into 9 bytes; 14 rows give the 126 bytes after the header, and pixels
  // 1,0,0,0,0,0,0,0 give the byte 0x80.
  for (int row = 0; row < 14; ++row) {
    for (int byte = 0; byte < 9; ++byte) {
      int bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        bits = bits << 1 | (PatternIsDark(row, byte * 8 + bit) ? 1 : 0);
      }
      pbm += static_cast<char>(bits);
    }
  }
  logo_test::WriteFile(dir_ / "first.pbm", pbm);
  const CliResult added = Run({"add", "{DIR}/new.PDB", "{DIR}/first.pbm"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(Run({"text", "{DIR}/new.PDB", "HI"}).status, 0);
  // add names the picture after its file, first.pbm, and text names the new picture after the text
  // it draws.
  EXPECT_EQ(Run({"list", "{DIR}/new.PDB"}).out, "0\tfirst\n1\tHI\n");
  const CliResult exported = Run({"export", "{DIR}/new.PDB", "0", "{DIR}/out.pbm"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(Run({"show", "{DIR}/out.pbm"}).out, PictureDrawing(PatternPicture()));
  EXPECT_EQ(Run({"rename", "{DIR}/new.PDB", "1", "hello"}).status, 0);
  // Removing picture 0 moves hello, renamed at index 1, down to index 0.
  EXPECT_EQ(Run({"remove", "{DIR}/new.PDB", "0"}).status, 0);
  EXPECT_EQ(Run({"list", "{DIR}/new.PDB"}).out, "0\thello\n");
  const std::vector<std::string> dump = PalmPdbDump(dir_ / "new.PDB", dir_ / "dump");
  EXPECT_EQ(dump[0], "name LogoferryDB");
}

}  // namespace
}  // namespace cli_test
