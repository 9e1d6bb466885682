// sms: the lines it prints in each format, its refusals, a picture file's own operator code,
// and --invert with the warning for a mostly dark picture, on sms and on the commands that
// share them (export, show, add). The messages' bytes against the peers are sms_peer_test.cpp.
#include <gtest/gtest.h>

#include <set>

#include "logo/picture_inversion.h"
#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::HexOf;
using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

// Copies the picture's bytes into Bytes for logo_test::HexOf; before_each goes ahead of each
// byte's two hex digits, so "%" gives Kannel's three characters a byte, which is why the Kannel
// cases cut at 3 * 119 where the hex ones cut at 2 * 119.
std::string HexOf(const logo::LogoBitmap& picture, const std::string& before_each = "") {
  return HexOf(Bytes(picture.bytes.begin(), picture.bytes.end()), before_each);
}

// One message for every way an operator logo lacks a usable code: none given, a malformed one,
// 000-00, or a file that carries none; the refusals below expect it byte for byte.
const std::string kNeedsNetwork =
    "logoscope-cli: an operator logo needs the network's code: give --network MCC-MNC, such as "
    "901-70.\n";

// Printed on standard error while the command still ends with status 0 and its output unchanged;
// name is the picture's name as list shows it, such as "Dark".
std::string DarkWarning(const std::string& name) {
  return "logoscope-cli: " + name +
         " is mostly dark; if it shows the wrong way round, add "
         "--invert.\n";
}

// A NOL file of the pattern carrying code, written out byte by byte.
std::string NolFile(const std::string& code) {
  // The explicit lengths are needed because the pieces hold NUL bytes: built from the literal
  // "\0\1\0" alone, the std::string would be empty. code must be four bytes; 0x48 and 0x0E are 72
  // and 14 as 16-bit values, low byte first.
  std::string nol =
      "NOL" + std::string("\0\1\0", 3) + code + std::string("\x48\0\x0E\0\1\0\1\0\0\0", 10);
  // The pixels follow as one ASCII '1' or '0' each, row after row, 72 * 14 = 1008 characters, with
  // '1' for a dark pixel of the pattern.
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      nol += PatternIsDark(row, column) ? '1' : '0';
    }
  }
  return nol;
}

class SmsCommand : public CliFixture {
 protected:
  // Puts "sms" before the arguments, so each case lists only what follows the command.
  CliResult Sms(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {"sms"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return Run(line);
  }
};

TEST_F(SmsCommand, PrintsEveryMessageOnALineInTheFormatAsked) {
  const std::string pattern = HexOf(PatternPicture());
  const std::string pattern_kannel = HexOf(PatternPicture(), "%");
  struct Case {
    std::vector<std::string> options;
    std::string out;
  };
  // Each single line is the header 06 05 04 1582 0000 (0x1582 = 5506, the port json reports), the
  // network's three code bytes (262-42 gives 62F224), then 00 48 0E 01 and the 126 picture bytes.
  // A concatenated part has a 12-byte header ending in the reference, the part count 02 and the
  // part number; the first part's user data is 30, the code, 0A, 00480E01 and 119 picture bytes,
  // 128 bytes in all, so the remaining 7 go in the second.
  for (const Case& c : {
           Case{{"--network", "262-42"}, "0605041582000062F22400480E01" + pattern + "\n"},
           Case{{"--network", "262-42", "--format", "hex"},
                "0605041582000062F22400480E01" + pattern + "\n"},
           Case{{"--network", "310-260", "--format", "json"},
                R"({"data_coding":245,"header":"06050415820000","port":5506,"user_data":")"
                "13006200480E01" +
                    pattern + "\"}\n"},
           Case{{"--network", "901-70", "--format", "kannel"},
                "udh=%06%05%04%15%82%00%00&text=%09%F1%07%00%48%0E%01" + pattern_kannel +
                    "&coding=1&mclass=1\n"},
           Case{{"--as", "caller", "--format", "json"},
                R"({"data_coding":245,"header":"06050415830000","port":5507,"user_data":")"
                "00480E01" +
                    pattern + "\"}\n"},
           Case{{"--as", "operator", "--network", "262-42", "--form", "concatenated", "--reference",
                 "200"},
                "0B0504158200000003C80201"
                "3062F2240A00480E01" +
                    pattern.substr(0, 2 * 119) + "\n0B0504158200000003C80202" +
                    pattern.substr(2 * 119) + "\n"},
           Case{{"--network", "262-42", "--form", "concatenated", "--reference", "9", "--format",
                 "kannel"},
                "udh=%0B%05%04%15%82%00%00%00%03%09%02%01&text=%30%62%F2%24%0A%00%48%0E%01" +
                    pattern_kannel.substr(0, 3 * 119) + "&coding=1&mclass=1\n" +
                    "udh=%0B%05%04%15%82%00%00%00%03%09%02%02&text=" +
                    pattern_kannel.substr(3 * 119) + "&coding=1&mclass=1\n"},
       }) {
    // Picture 2 of the fixture's database, the pattern named Café; each case's options follow it.
    std::vector<std::string> arguments = {"{DB}", "2"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliResult result = Sms(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // c.options[1] names the failing case: the network code, or "caller".
    EXPECT_EQ(result.out, c.out) << c.options[1];
  }
}

// Without --reference both parts carry one reference, chosen anew for each logo.
TEST_F(SmsCommand, ChosenReferenceIsSharedByBothParts) {
  std::set<std::string> references;
  // Eight runs, each a process of its own, so a reference that never changes shows as a set of
  // one.
  for (int run = 0; run < 8; ++run) {
    const CliResult result = Sms({"{DB}", "2", "--network", "262-42", "--form", "concatenated"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Index just past the first line feed, where the second part's line begins.
    const std::size_t second = result.out.find('\n') + 1;
    // The first 18 hex digits are the nine header bytes up to 03, the length of the concatenation
    // element; digits 18 and 19 after them are the reference.
    ASSERT_EQ(result.out.substr(0, 18), "0B0504158200000003");
    ASSERT_EQ(result.out.substr(second, 18), "0B0504158200000003");
    EXPECT_EQ(result.out.substr(18, 2), result.out.substr(second + 18, 2));
    references.insert(result.out.substr(18, 2));
  }
  // Eight times the same of 256 references would be a reference that is not chosen.
  EXPECT_GT(references.size(), 1u);
}

TEST_F(SmsCommand, RefusalsAreUsageErrorsThatPrintNothing) {
  logo_test::WriteFile(dir_ / "none.nol", NolFile(std::string(4, '\0')));
  // A white 72 x 14 GIF made with netpbm and ImageMagick in the test folder, so {DIR}/x.gif names
  // it; it carries no network code of its own.
  ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) +
                       " && pbmmake -white 72 14 | convert - x.gif"),
            0);
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Every malformed code draws the same message as a missing one: a two-digit MCC, a one-digit or
  // non-digit MNC and an empty text alike. --reference takes only decimal from 0 to 255, so 256
  // and 0x10 are refused the same way.
  for (const Case& c : {
           Case{{"{DB}", "2"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--as", "operator"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--network", "000-00"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--network", "26-242"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--network", "262-4"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--network", "262-4x"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--network", ""}, kNeedsNetwork},
           // A file with no code of its own, and one whose code is 000-00.
           Case{{"{DIR}/x.gif"}, kNeedsNetwork},
           Case{{"{DIR}/none.nol"}, kNeedsNetwork},
           Case{{"{DB}", "2", "--as", "caller", "--form", "concatenated"},
                "logoscope-cli: --form concatenated: a caller group graphic is always one "
                "message.\n"},
           Case{{"{DB}", "2", "--as", "caller", "--network", "262-42"},
                "logoscope-cli: --network: a caller group graphic is for every network, it "
                "carries no code.\n"},
           Case{{"{DB}", "2", "--network", "262-42", "--reference", "7"},
                "logoscope-cli: --reference: only the parts of a concatenated operator logo "
                "carry one.\n"},
           Case{
               {"{DB}", "2", "--network", "262-42", "--form", "concatenated", "--reference", "256"},
               "logoscope-cli: --reference: '256' is not a reference from 0 to 255.\n"},
           Case{{"{DB}", "2", "--network", "262-42", "--form", "concatenated", "--reference",
                 "0x10"},
                "logoscope-cli: --reference: '0x10' is not a reference from 0 to 255.\n"},
           Case{{"{DB}", "2", "--as", "group"},
                "logoscope-cli: --as: 'group' is not operator or caller.\n"},
           Case{{"{DB}", "2", "--network", "262-42", "--form", "double"},
                "logoscope-cli: --form: 'double' is not single or concatenated.\n"},
           Case{{"{DB}", "2", "--network", "262-42", "--format", "xml"},
                "logoscope-cli: --format: 'xml' is not hex, json or kannel.\n"},
       }) {
    // The cases have no names, so the arguments joined with spaces identify a failing one. Every
    // refusal here is a usage error: status 2 and nothing on standard output.
    const CliResult result = Sms(c.arguments);
    std::string line;
    for (const std::string& argument : c.arguments) {
      line += argument + ' ';
    }
    EXPECT_EQ(result.status, 2) << line;
    EXPECT_EQ(result.err, c.err) << line;
    EXPECT_EQ(result.out, "") << line;
  }
}

// Failing to read the picture ends with status 1, apart from the usage errors' 2. The fixture's
// database holds pictures 0 to 2, so 3 is past its end; the message names the database by its full
// path, not by {DB}.
TEST_F(SmsCommand, FailuresToReadThePictureEndWithStatus1) {
  const CliResult past_end = Sms({"{DB}", "3", "--network", "262-42"});
  EXPECT_EQ(past_end.status, 1);
  EXPECT_EQ(past_end.err, "logoscope-cli: " + DatabasePath().string() +
                              ": it holds 3 pictures, so there is no picture 3.\n");
  const CliResult missing = Sms({"{DIR}/missing.gif", "--network", "262-42"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "logoscope-cli: " + (dir_ / "missing.gif").string() +
                             ": cannot read it: No such file or directory.\n");
  // Neither failure prints anything on standard output.
  EXPECT_EQ(past_end.out + missing.out, "");
}

// A picture file is read as the import reads it; a NOL file's own code counts unless
// --network is given.
TEST_F(SmsCommand, FileIsReadAsTheImportReadsItWithTheCodeOfANolFile) {
  // The pattern as a plain PBM, P1, one "1 " or "0 " a pixel with 1 dark, turned into a GIF by
  // ImageMagick so that sms reads a file of another program's making.
  std::string pbm = "P1\n72 14\n";
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      pbm += PatternIsDark(row, column) ? "1 " : "0 ";
    }
  }
  logo_test::WriteFile(dir_ / "in.pbm", pbm);
  ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) + " && convert in.pbm in.gif"), 0);
  // 310-260 and 262-42 as gammu writes them: each number 16-bit, low byte first.
  logo_test::WriteFile(dir_ / "home.nol", NolFile(std::string("\x36\x01\x04\x01", 4)));
  // 262 is 0x0106, written 06 01, and 42 is 0x002A, written 2A 00; the expected code bytes are
  // 62F224, as --network 262-42 gives.
  logo_test::WriteFile(dir_ / "d2.nol", NolFile(std::string("\x06\x01\x2A\x00", 4)));
  const std::string bitmap = "00480E01" + HexOf(PatternPicture());
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  // home.nol's own code gives 130062 (310-260), --network replaces it with 09F107, and --as caller
  // drops the code, the header's port byte going from 82 to 83.
  for (const Case& c : {
           Case{{"{DIR}/in.gif", "--network", "901-70"}, "0605041582000009F107" + bitmap},
           Case{{"{DIR}/home.nol"}, "06050415820000130062" + bitmap},
           Case{{"{DIR}/d2.nol"}, "0605041582000062F224" + bitmap},
           Case{{"{DIR}/home.nol", "--network", "901-70"}, "0605041582000009F107" + bitmap},
           Case{{"{DIR}/home.nol", "--as", "caller"}, "06050415830000" + bitmap},
       }) {
    const CliResult result = Sms(c.arguments);
    EXPECT_EQ(result.status, 0) << c.arguments[0] << "\n" << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, c.out + "\n") << c.arguments[0];
  }
}

// "Dark" (picture 1) is all dark, "Blank" (0) all background.
TEST_F(SmsCommand, MostlyDarkPictureIsWarnedOfUnlessInvertIsGiven) {
  // The message for the all-dark picture 1 with --invert must equal that of an all-background
  // bitmap, and the other way round for picture 0, so both expected lines are built once here.
  const std::string blank = "0605041582000062F22400480E01" + HexOf(logo::LogoBitmap{}) + "\n";
  const std::string dark =
      "0605041582000062F22400480E01" + HexOf(logo_test::AllDarkPicture()) + "\n";

  // Without --invert the dark picture is still sent as it is, with the warning beside it.
  const CliResult warned = Sms({"{DB}", "1", "--network", "262-42"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.err, DarkWarning("Dark"));
  EXPECT_EQ(warned.out, dark);

  const CliResult inverted = Sms({"{DB}", "1", "--network", "262-42", "--invert"});
  EXPECT_EQ(inverted.status, 0);
  EXPECT_EQ(inverted.err, "");
  EXPECT_EQ(inverted.out, blank);

  // Inverted into a mostly dark picture on purpose: no warning either.
  const CliResult blank_inverted = Sms({"{DB}", "0", "--network", "262-42", "--invert"});
  EXPECT_EQ(blank_inverted.err, "");
  EXPECT_EQ(blank_inverted.out, dark);

  // export shares the warning: once for a single picture, and with --all once for the one dark
  // picture of three, while each picture is still written under its own name.
  const CliResult one = Run({"export", "{DB}", "1", "{DIR}/dark.otb"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.err, DarkWarning("Dark"));
  const CliResult all = Run({"export", "{DB}", "--all", "{DIR}/all", "--format", "otb"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.err, DarkWarning("Dark"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "all" / "Dark.otb"));
  // --invert silences the warning on export too.
  EXPECT_EQ(Run({"export", "{DB}", "1", "{DIR}/light.otb", "--invert"}).err, "");
}

TEST_F(SmsCommand, InvertSwapsDarkAndBackgroundInShowExportAndAdd) {
  // The expected OTB file is 00 48 0E 01 and the inverted picture's 126 bytes, the same bytes sms
  // puts after the code.
  const logo::LogoBitmap inverted = logo::InvertedPicture(PatternPicture());
  Bytes otb = {0x00, 0x48, 0x0E, 0x01};
  otb.insert(otb.end(), inverted.bytes.begin(), inverted.bytes.end());

  const CliResult show = Run({"show", "{DB}", "2", "--invert"});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out, PictureDrawing(inverted));

  const CliResult exported = Run({"export", "{DB}", "2", "{DIR}/x.otb", "--invert"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(ReadFile(dir_ / "x.otb"), otb);

  // The file exported as it is, then added back inverted: the pattern's inverse under the
  // file's name, and shown inverted again as FILE it is the pattern.
  ASSERT_EQ(Run({"export", "{DB}", "2", "{DIR}/back.otb"}).status, 0);
  // add names the picture after the file, "back", and appends it as picture 3.
  const CliResult added = Run({"add", "{DB}", "{DIR}/back.otb", "--invert"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(Run({"list", "{DB}"}).out, "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n3\tback\n");
  EXPECT_EQ(Run({"show", "{DB}", "3"}).out, PictureDrawing(inverted));
  // Inverting the already inverted file once more gives back the pattern, so --invert undoes
  // itself.
  EXPECT_EQ(Run({"show", "{DIR}/x.otb", "--invert"}).out, PictureDrawing(PatternPicture()));
}

}  // namespace
}  // namespace cli_test
