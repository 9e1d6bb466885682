// rename, remove and move on a database written by Palm::PDB (libpalm-perl), read back by
// Palm::PDB after each: the header as it was, the records as expected, and DB.bak holding the
// file as it was before the command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::ReadFile;

// A picture of its own for each name, so that a record moved with another's picture shows.
logo::LogoBitmap PictureFor(char letter) {
  logo::LogoBitmap picture;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    picture.SetPixel(row, (letter - 'A') * 5 + row);
  }
  return picture;
}

class EditCommands : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    std::vector<logo_test::StoredRecord> records;
    for (const char letter : std::string("ABCD")) {
      records.push_back(StoredRecordOf(std::string(1, letter), PictureFor(letter)));
    }
    ASSERT_TRUE(WriteWithPalmPdb(DatabasePath(), records, dir_.Path()))
        << "Palm::PDB could not write the database";
    db_bytes_ = ReadFile(DatabasePath());
    header_before_ = HeaderOfDump(Dump());
  }

  // Palm::PDB's reading of the database, as text lines.
  std::vector<std::string> Dump() const { return PalmPdbDump(DatabasePath(), dir_ / "dump.txt"); }

  // Checks that Palm::PDB reads the header as before and exactly these records, named and
  // drawn as given, and that DB.bak holds the database as it was.
  void ExpectRecords(const std::vector<std::pair<std::string, char>>& expected) {
    const std::vector<std::string> dump = Dump();
    EXPECT_EQ(HeaderOfDump(dump), header_before_);
    std::vector<std::string> wanted;
    for (const auto& [name, letter] : expected) {
      wanted.push_back(Hex(StoredRecordOf(name, PictureFor(letter))));
    }
    EXPECT_EQ(RecordDataOfDump(dump), wanted);
    EXPECT_EQ(ReadFile(dir_ / "LogoferryDB.PDB.bak"), db_bytes_);
  }

  std::vector<std::string> header_before_;
};

TEST_F(EditCommands, MoveKeepsTheOthersInOrder) {
  struct Case {
    std::string from, to;
    std::string order;
  };
  for (const Case& move : {Case{"2", "0", "CABD"}, Case{"1", "3", "ACDB"}, Case{"0", "3", "BCDA"},
                           Case{"3", "0", "DABC"}, Case{"0", "1", "BACD"}}) {
    SetUp();
    const CliResult result = Run({"move", "{DB}", move.from, move.to});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    std::vector<std::pair<std::string, char>> expected;
    for (char letter : move.order) {
      expected.emplace_back(std::string(1, letter), letter);
    }
    SCOPED_TRACE("move " + move.from + " " + move.to);
    ExpectRecords(expected);
  }
}

TEST_F(EditCommands, MoveToTheSamePlaceWritesNothing) {
  const CliResult result = Run({"move", "{DB}", "2", "2"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak"));
}

TEST_F(EditCommands, RemoveTakesEachIndexOnce) {
  struct Case {
    std::vector<std::string> indexes;
    std::string left;
  };
  for (const Case& remove : {Case{{"0"}, "BCD"}, Case{{"3"}, "ABC"}, Case{{"2", "1", "2"}, "AD"},
                             Case{{"0", "1", "2", "3"}, ""}}) {
    SetUp();
    std::vector<std::string> arguments = {"remove", "{DB}"};
    arguments.insert(arguments.end(), remove.indexes.begin(), remove.indexes.end());
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::pair<std::string, char>> expected;
    for (char letter : remove.left) {
      expected.emplace_back(std::string(1, letter), letter);
    }
    SCOPED_TRACE("remove, leaving " + remove.left);
    ExpectRecords(expected);
  }
}

TEST_F(EditCommands, RenameConvertsToWindows1252) {
  struct Case {
    std::string name;    // as typed, UTF-8
    std::string stored;  // as the record keeps it
  };
  for (const Case& rename : {Case{"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"}, Case{"", ""},
                             Case{std::string(31, 'x'), std::string(31, 'x')},
                             Case{Repeated("\xC3\xA9", 31), std::string(31, '\xE9')},
                             Case{"\xE2\x98\xBA smile", "? smile"}}) {
    SetUp();
    const CliResult result = Run({"rename", "{DB}", "1", rename.name});
    EXPECT_EQ(result.status, 0) << result.err;
    SCOPED_TRACE("rename to " + rename.name);
    ExpectRecords({{"A", 'A'}, {rename.stored, 'B'}, {"C", 'C'}, {"D", 'D'}});
  }
}

TEST_F(EditCommands, AnOlderBackupIsReplacedAndNoBackupLeavesIt) {
  logo_test::WriteFile(dir_ / "LogoferryDB.PDB.bak", "older");
  EXPECT_EQ(Run({"remove", "{DB}", "0"}).status, 0);
  EXPECT_EQ(ReadFile(dir_ / "LogoferryDB.PDB.bak"), db_bytes_);

  const Bytes after_remove = ReadFile(DatabasePath());
  const CliResult result = Run({"remove", "--no-backup", "{DB}", "0"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadFile(dir_ / "LogoferryDB.PDB.bak"), db_bytes_);
  EXPECT_NE(ReadFile(DatabasePath()), after_remove);
}

// What stands at DB.bak is replaced as a name, never written through: a symbolic link to
// another file (planted by someone else in a shared folder), or a second name of one.
TEST_F(EditCommands, DbBakReplacesALinkOrAnotherNameThereAndLeavesItsFileAlone) {
  const std::filesystem::path backup = dir_ / "LogoferryDB.PDB.bak";
  const std::filesystem::path decoy = dir_ / "decoy";
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    SetUp();
    std::filesystem::remove(backup);
    logo_test::WriteFile(decoy, "the decoy's own contents");
    ::chmod(decoy.c_str(), 0644);
    if (symbolic) {
      std::filesystem::create_symlink(decoy, backup);
    } else {
      std::filesystem::create_hard_link(decoy, backup);
    }
    const CliResult result = Run({"rename", "{DB}", "0", "renamed"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(TextOf(ReadFile(decoy)), "the decoy's own contents");
    EXPECT_FALSE(std::filesystem::is_symlink(backup));
    EXPECT_FALSE(std::filesystem::equivalent(backup, decoy));
    EXPECT_EQ(ReadFile(backup), db_bytes_);
    for (const std::string& name : logo_test::NamesIn(dir_.Path())) {
      EXPECT_FALSE(name.starts_with(".")) << "a temporary file is left: " << name;
    }
  }
}

// A private database keeps a private copy; one shared with a group keeps its group.
TEST_F(EditCommands, DbBakHasTheDatabasesModeAndGroup) {
  const std::filesystem::path backup = dir_ / "LogoferryDB.PDB.bak";
  struct Case {
    mode_t mode;
    gid_t group;
  };
  // The tests run as root, who may give a file any group; gid 1 is not root's own.
  for (const Case& c : {Case{0600, 0}, Case{0640, 1}, Case{0664, 1}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " group " + std::to_string(c.group));
    SetUp();
    logo_test::WriteFile(backup, "older");
    ::chmod(backup.c_str(), 0644);
    ASSERT_EQ(::chown(DatabasePath().c_str(), static_cast<uid_t>(-1), c.group), 0);
    ASSERT_EQ(::chmod(DatabasePath().c_str(), c.mode), 0);
    const CliResult result = Run({"remove", "{DB}", "2"});
    EXPECT_EQ(result.status, 0) << result.err;
    struct stat kept {};
    ASSERT_EQ(::stat(backup.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_mode & 07777, c.mode);
    if (::geteuid() == 0) {
      EXPECT_EQ(kept.st_gid, c.group);
    }
    EXPECT_EQ(ReadFile(backup), db_bytes_);
  }
}

TEST_F(EditCommands, ABackupThatCannotBeWrittenIsToldAndTheSaveGoesOn) {
  std::filesystem::create_directory(dir_ / "LogoferryDB.PDB.bak");
  const CliResult result = Run({"move", "{DB}", "0", "1"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, Expand({"logoscope-cli: {DB}.bak: it is a folder, not a file, so the "
                                "database is saved without a copy.\n"})[0]);
  EXPECT_NE(ReadFile(DatabasePath()), db_bytes_);
}

}  // namespace
}  // namespace cli_test
