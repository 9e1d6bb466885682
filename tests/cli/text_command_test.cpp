// logoscope-cli text: a picture lettered from text appended and saved, and every refusal
// leaving the database byte-identical.
#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"
#include "tests/support/lettered_pictures.h"

namespace cli_test {
namespace {

using TextCommand = CliFixture;

// The list shows the fixture's database holding pictures 0 to 2, so the new one gets index 3. The
// two words become two lines in the small font, and joined by a space they give its name. Saving
// first keeps the old database bytes in LogoferryDB.PDB.bak.
TEST_F(TextCommand, AppendsTheLetteredPictureNamedByItsText) {
  const CliResult added = Run({"text", "{DB}", "RETRO", "GSM"});
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.err, "");
  const CliResult shown = Run({"show", "{DB}", "3"});
  EXPECT_EQ(shown.out, logo_test::kRetroGsmInTheSmallFont);
  const CliResult listed = Run({"list", "{DB}"});
  EXPECT_EQ(listed.out, "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n3\tRETRO GSM\n");
  EXPECT_EQ(logo_test::ReadFile(dir_ / "LogoferryDB.PDB.bak"), db_bytes_);
}

TEST_F(TextCommand, NameOptionAlignmentAndFont) {
  ASSERT_EQ(Run({"text", "{DB}", "RETRO", "--name", "Caf\xC3\xA9 logo", "--align", "left", "--font",
                 "medium"})
                .status,
            0);
  // --name replaces the name taken from the text, and it keeps its UTF-8 bytes as given.
  EXPECT_EQ(Run({"list", "{DB}"}).out, "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n3\tCaf\xC3\xA9 logo\n");
  const std::string shown = Run({"show", "{DB}", "3"}).out;
  // show prints 14 rows of 73 characters each: the picture's 72 columns plus a line end.
  ASSERT_EQ(shown.size(), 14u * 73u);
  // Left-aligned: ink in the first column, none in the right half.
  bool first_column = false;
  bool right_half = false;
  for (int row = 0; row < 14; ++row) {
    // row * 73 is the offset of a row's first column. For row 2 that is 146.
    first_column = first_column || shown[static_cast<std::size_t>(row * 73)] == '#';
    // Columns 36 to 71 are the right half, so the substring takes 36 characters from row * 73 + 36
    // and stops before the line end.
    right_half =
        right_half ||
        shown.substr(static_cast<std::size_t>(row * 73 + 36), 36).find('#') != std::string::npos;
  }
  EXPECT_TRUE(first_column);
  EXPECT_FALSE(right_half);
}

// A dry run prints what show would print for the new picture, but it neither saves nor keeps a
// .bak.
TEST_F(TextCommand, DryRunPrintsThePictureAndWritesNothing) {
  const CliResult dry = Run({"text", "{DB}", "RETRO", "GSM", "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out, logo_test::kRetroGsmInTheSmallFont);
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak"));
}

// Listing the fonts needs no database. Each line gives the name, the cell size, how many lines
// fit, and the font file.
TEST_F(TextCommand, FontListNamesEachFontWithItsCell) {
  const CliResult listed = Run({"text", "--font", "list"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "tiny\t4 x 6\tone or two lines\t/usr/share/fonts/X11/misc/4x6.pcf.gz\n"
            "small\t5 x 7\tone or two lines\t/usr/share/fonts/X11/misc/5x7.pcf.gz\n"
            "medium\t6 x 10\tone line\t/usr/share/fonts/X11/misc/6x10.pcf.gz\n"
            "large\t6 x 12\tone line\t/usr/share/fonts/opentype/terminus/terminus-bold.otb\n");
}

// Status 1 marks a refusal of the content or of the file, and status 2 marks a usage error.
TEST_F(TextCommand, RefusalsLeaveTheDatabaseAsItWas) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"text", "{DB}", "ABCDEFGHIJKLM"},
       1,
       "logoscope-cli: The text is 77 pixels wide in the font large, wider than the picture's "
       "72; the font small would fit it."},
      {{"text", "{DB}", "A\xE4\xB8\xAD"},
       1,
       "logoscope-cli: The font large has no character \"\xE4\xB8\xAD\" (U+4E2D)."},
      {{"text", "{DB}", "RETRO", "--name", std::string(32, 'n')},
       1,
       "logoscope-cli: the name '" + std::string(32, 'n') +
           "' has 32 characters; a picture's name has at most 31."},
      {{"text", "{DB}", "A", "B", "--font", "large"},
       1,
       "logoscope-cli: The font large is 12 rows high and takes one line; two lines take the "
       "fonts tiny, small."},
      {{"text", "{DIR}/missing.PDB", "RETRO"},
       1,
       "logoscope-cli: {DIR}/missing.PDB: cannot read it: No such file or directory."},
      {{"text", "{DB}"}, 2, "logoscope-cli: text needs DB and TEXT (logoscope-cli text --help)."},
      {{"text", "{DB}", "A", "--font", "huge"},
       2,
       "logoscope-cli: --font: huge not in {list,tiny,small,medium,large}."},
      {{"text", "{DB}", "A", "--align", "middle"},
       2,
       "logoscope-cli: --align: middle not in {left,center,right}."},
  };
  // Every refusal must come before any write, so stdout stays empty, the database bytes match, and
  // no .bak appears.
  for (const auto& c : cases) {
    const CliResult result = Run(c.arguments);
    // The third argument names the failing case in the trace.
    EXPECT_EQ(result.status, c.status) << c.arguments[2];
    // Expand puts into the expected message the same paths that Run puts into the arguments for
    // {DIR} and {DB}. The message ends with one newline.
    EXPECT_EQ(result.err, Expand({c.err})[0] + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak"));
  }
}

}  // namespace
}  // namespace cli_test
