// list and show: what they print for a database the test built, and show FILE for a picture
// file alone, drawn as File > Open would import it.
#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using ReadCommands = CliFixture;

TEST_F(ReadCommands, ListPrintsIndexTabAndNameDecodedToUtf8) {
  const CliResult result = Run({"list", "{DB}"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ReadCommands, ListJsonGivesIndexNameAndDarkPixels) {
  const CliResult result = Run({"list", "--json", "{DB}"});
  EXPECT_EQ(result.status, 0) << result.err;
  int pattern_dark = 0;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      pattern_dark += PatternIsDark(row, column) ? 1 : 0;
    }
  }
  EXPECT_EQ(result.out,
            "[{\"dark_pixels\":0,\"index\":0,\"name\":\"Blank\"},"
            "{\"dark_pixels\":1008,\"index\":1,\"name\":\"Dark\"},"
            "{\"dark_pixels\":" +
                std::to_string(pattern_dark) + ",\"index\":2,\"name\":\"Caf\xC3\xA9\"}]\n");
}

// JSON's own escapes for the quote, the backslash and control characters, DEL and the C1
// controls among them, which a terminal would obey; every other character, Windows-1252's
// beyond ASCII too, as UTF-8.
TEST_F(ReadCommands, ListJsonEscapesOnlyWhatJsonMust) {
  logo_test::WriteFile(
      DatabasePath(), logo_test::DatabaseFile(
                          logo_test::SampleHeader(), 2,
                          {logo_test::StoredRecordOf("say \"hi\" \\ / \x80", logo::LogoBitmap{}),
                           logo_test::StoredRecordOf("\x01\t\n\x1F\x7F\x81", logo::LogoBitmap{})}));
  const CliResult result = Run({"list", "--json", "{DB}"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "[{\"dark_pixels\":0,\"index\":0,\"name\":\"say \\\"hi\\\" \\\\ / \xE2\x82\xAC\"},"
            "{\"dark_pixels\":0,\"index\":1,\"name\":\"\\u0001\\t\\n\\u001f\\u007f\\u0081\"}]\n");
}

TEST_F(ReadCommands, ListOfAnEmptyDatabasePrintsNothing) {
  logo_test::WriteFile(DatabasePath(), logo_test::DatabaseFile(logo_test::SampleHeader(), 0, {}));
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"list", "{DB}"}, {"list", "--json", "{DB}"}}) {
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, arguments.size() == 2 ? "" : "[]\n");
  }
}

TEST_F(ReadCommands, ShowDrawsEachPicture) {
  logo::LogoBitmap dark;
  dark.bytes.fill(0xFF);
  const logo::LogoBitmap pictures[] = {logo::LogoBitmap{}, dark, PatternPicture()};
  for (int index = 0; index < 3; ++index) {
    const CliResult result = Run({"show", "{DB}", std::to_string(index)});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, PictureDrawing(pictures[index])) << "picture " << index;
  }
}

// A NOL file as the import reads it: a 20-byte header, then one character a pixel.
TEST_F(ReadCommands, ShowFileDrawsItAsTheImportReadsIt) {
  std::string nol = "NOL";
  nol += std::string("\0\1\0\6\1\x2A\0\x48\0\x0E\0\1\0\1\0\0\0", 17);
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      nol += PatternIsDark(row, column) ? '1' : '0';
    }
  }
  logo_test::WriteFile(dir_ / "logo.nol", nol);
  const CliResult result = Run({"show", "{DIR}/logo.nol"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, PictureDrawing(PatternPicture()));
}

// --help on the program and on every command, and --version: standard output, status 0.
TEST(HelpAndVersion, GoToStandardOutput) {
  const CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "logoscope-cli " LOGOSCOPE_VERSION "\n");
  EXPECT_EQ(version.err, "");

  const CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const std::string command : {"list", "show", "add", "export", "rename", "remove", "move",
                                    "check", "text", "sheet", "sms"}) {
    EXPECT_NE(help.out.find("\n  " + command + " "), std::string::npos) << command;
    const CliResult command_help = RunCli({command, "--help"});
    EXPECT_EQ(command_help.status, 0) << command;
    EXPECT_EQ(command_help.err, "") << command;
    EXPECT_NE(command_help.out.find("Usage: logoscope-cli " + command + " "), std::string::npos)
        << command;
  }
}

}  // namespace
}  // namespace cli_test
