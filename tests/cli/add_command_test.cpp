// add: the files named go to the end of the database in order, by the rules and with the
// names of File > Open; one file that does not import writes nothing; --dry-run only tells.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

std::string PatternPbm() {
  std::string pbm = "P1\n72 14\n";
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      pbm += PatternIsDark(row, column) ? '1' : '0';
    }
    pbm += '\n';
  }
  return pbm;
}

class AddCommand : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // Nokia files of the pattern written by netpbm and by gammu, whose names test the rule of
    // File > Open: the part before the first '.', converted to Windows-1252.
    logo_test::WriteFile(dir_ / "in.pbm", PatternPbm());
    ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) +
                         " && pbmtonokia -fmt NGG in.pbm > 'Group.logo.ngg'"
                         " && pbmtonokia -fmt NOL in.pbm > sunrise.nol"
                         " && ppmtobmp -bpp 1 in.pbm > in.bmp 2>/dev/null"
                         " && gammu copybitmap in.bmp caller.ngg CALLER >/dev/null 2>&1"
                         // gammu writes no NCG: its NGG under the NCG signature is one.
                         " && perl -pe 's/^NGG/NCG/' caller.ngg > 'caf\xC3\xA9.ncg'"
                         // Picture files of the same pattern: ImageMagick's GIF, netpbm's BMP
                         // and netpbm's raw PBM.
                         " && convert in.pbm sunset.gif && cp in.bmp frame.bmp"
                         " && pamtopnm in.pbm > plain.pbm"),
              0)
        << "netpbm or gammu could not write the test's files";
    logo_test::WriteFile(dir_ / "text.txt", "not a picture\n");
  }
};

TEST_F(AddCommand, AddsEveryFileInOrderWithTheNamesOfFileOpen) {
  const CliResult result =
      Run({"add", "{DB}", "{DIR}/sunrise.nol", "{DIR}/Group.logo.ngg", "{DIR}/caf\xC3\xA9.ncg",
           "{DIR}/sunrise.nol", "{DIR}/sunset.gif", "{DIR}/frame.bmp", "{DIR}/plain.pbm"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  EXPECT_EQ(Run({"list", "{DB}"}).out,
            "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n3\tsunrise\n4\tGroup\n5\tcaf\xC3\xA9\n"
            "6\tsunrise\n7\tsunset\n8\tframe\n9\tplain\n");
  for (const char* index : {"3", "4", "5", "6", "7", "8", "9"}) {
    EXPECT_EQ(Run({"show", "{DB}", index}).out, PictureDrawing(PatternPicture())) << index;
  }
  EXPECT_EQ(ReadFile(dir_ / "LogoferryDB.PDB.bak"), db_bytes_);
  // The records already there keep their bytes.
  const Bytes after = ReadFile(DatabasePath());
  EXPECT_TRUE(std::equal(db_bytes_.begin(), db_bytes_.begin() + 76, after.begin()));
  EXPECT_TRUE(std::equal(db_bytes_.end() - 3 * 158, db_bytes_.end(),
                         after.begin() + static_cast<std::ptrdiff_t>(80 + 8 * 10)));
}

// On a database Palm::PDB (libpalm-perl) wrote, Palm::PDB reads what add wrote: the header as
// it was, the records that were there and the added ones after them.
TEST_F(AddCommand, PalmPdbReadsBackTheDatabaseAddWrote) {
  ASSERT_TRUE(WriteWithPalmPdb(
      DatabasePath(),
      {StoredRecordOf("Blank", logo::LogoBitmap{}), StoredRecordOf("Caf\xE9", PatternPicture())},
      dir_.Path()))
      << "Palm::PDB could not write the database";
  const std::vector<std::string> before = PalmPdbDump(DatabasePath(), dir_ / "dump.txt");
  ASSERT_EQ(RecordDataOfDump(before).size(), 2U);
  const CliResult result = Run({"add", "{DB}", "{DIR}/sunrise.nol", "{DIR}/sunset.gif"});
  ASSERT_EQ(result.status, 0) << result.err;

  const std::vector<std::string> after = PalmPdbDump(DatabasePath(), dir_ / "dump.txt");
  EXPECT_EQ(HeaderOfDump(after), HeaderOfDump(before));
  EXPECT_NE(std::find(after.begin(), after.end(), "records 4"), after.end());
  std::vector<std::string> wanted = RecordDataOfDump(before);
  wanted.push_back(Hex(StoredRecordOf("sunrise", PatternPicture())));
  wanted.push_back(Hex(StoredRecordOf("sunset", PatternPicture())));
  EXPECT_EQ(RecordDataOfDump(after), wanted);
}

TEST_F(AddCommand, OneBadFileAmongGoodOnesWritesNothing) {
  const CliResult result =
      Run({"add", "{DB}", "{DIR}/sunrise.nol", "{DIR}/text.txt", "{DIR}/Group.logo.ngg"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            Expand({"logoscope-cli: {DIR}/text.txt is a text file; logoscope-cli reads PNG, GIF, "
                    "BMP, PBM/PGM/PPM, XBM, NOL, NGG, NCG, NLM, OTB and WBMP files.\n"})[0]);
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak"));
}

TEST_F(AddCommand, DryRunSaysWhatWouldBeAddedAndWritesNothing) {
  const CliResult result =
      Run({"add", "--dry-run", "{DB}", "{DIR}/sunrise.nol", "{DIR}/Group.logo.ngg"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "3\tsunrise\n4\tGroup\n");
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak"));
}

TEST_F(AddCommand, AFullDatabaseTakesNoMore) {
  std::vector<logo_test::StoredRecord> records(65535, StoredRecordOf("full", PatternPicture()));
  logo_test::WriteFile(DatabasePath(),
                       logo_test::DatabaseFile(logo_test::SampleHeader(), 65535, records));
  db_bytes_ = ReadFile(DatabasePath());
  // The refused save keeps no copy either: an older DB.bak stays as it was.
  const Bytes older_backup = logo_test::BytesOf("older");
  logo_test::WriteFile(dir_ / "LogoferryDB.PDB.bak", older_backup);
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--dry-run"}, {"--no-backup"}, {}}) {
    std::vector<std::string> arguments = {"add"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"{DB}", "{DIR}/sunrise.nol"});
    const CliResult result = Run(arguments);
    const std::string option = options.empty() ? "no option" : options[0];
    EXPECT_EQ(result.status, 1) << option;
    EXPECT_EQ(result.out, "") << option;
    EXPECT_EQ(result.err, Expand({"logoscope-cli: {DB}: a Logoferry backup database holds at most "
                                  "65,535 pictures, so nothing was saved.\n"})[0])
        << option;
    EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_) << option;
    EXPECT_EQ(ReadFile(dir_ / "LogoferryDB.PDB.bak"), older_backup) << option;
  }
}

}  // namespace
}  // namespace cli_test
