// Names, paths and header fields that hold what a terminal obeys (ESC sequences, BEL, CR, LF,
// DEL, C1 controls) or bytes that are not UTF-8 reach standard output and error escaped, list
// keeps one line a picture, --json keeps the exact characters, and the commands that make a
// name refuse one that holds a control character.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/terminal_text.h"
#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

TEST(TerminalText, EscapesControlsInvalidBytesAndTheBackslash) {
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{
           {"plain Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB1",
            "plain Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB1"},
           {"\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},
           {std::string("a\0b", 3), "a\\x00b"},
           {"\r\n\t\x7F", "\\x0D\\x0A\\x09\\x7F"},
           // U+0085 and U+009B, the C1 controls NEL and CSI, as UTF-8.
           {"\xC2\x85\xC2\x9B[2J", "\\x85\\x9B[2J"},
           {"\xC2\xA0", "\xC2\xA0"},
           {"a\\x41", "a\\\\x41"},
           // Bytes that are no UTF-8: a stray continuation, a cut sequence, an overlong '/',
           // a surrogate, and a lead byte that never begins one.
           {"\x80", "\\x80"},
           {"x\xC3", "x\\xC3"},
           {"\xC0\xAF", "\\xC0\\xAF"},
           {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
           {"\xFF.nol", "\\xFF.nol"},
       }) {
    EXPECT_EQ(cli::TerminalText(c.text), c.shown) << c.shown;
  }
  // A name is Windows-1252: 0x80 is the euro sign, 0x81 and 0x9D are undefined and decode to
  // C1 controls.
  EXPECT_EQ(cli::TerminalName("\x80\x81\x9D\xE9\x1B"), "\xE2\x82\xAC\\x81\\x9D\xC3\xA9\\x1B");
  EXPECT_TRUE(cli::NameHoldsControlCharacter("a\x81"));
  EXPECT_TRUE(cli::NameHoldsControlCharacter("a\x7F"));
  EXPECT_TRUE(cli::NameHoldsControlCharacter(std::string("a\0", 2)));
  EXPECT_FALSE(cli::NameHoldsControlCharacter("\x80 Caf\xE9 back\\slash"));
  // Given in UTF-8: U+009B, which has no Windows-1252 form, and a stray byte read as one.
  EXPECT_TRUE(cli::TextHoldsControlCharacter("a\xC2\x9B"));
  EXPECT_TRUE(cli::TextHoldsControlCharacter("a\x81"));
  EXPECT_FALSE(cli::TextHoldsControlCharacter("Caf\xC3\xA9 \xE2\x82\xAC"));
}

// Every name a terminal would act on, each made byte by byte into the database, and the
// header's name holding a clear-screen sequence.
const std::vector<std::string> kHostileNames = {
    "\x1B]0;owned\x07", "\x1B[2J", "a\rb\nc", "del\x7F", "c1\x81\x9D", "back\\slash", "\x80\xE9",
};

class TerminalSafety : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    logo_test::Bytes header = logo_test::SampleHeader();
    const std::string header_name = std::string("DB\x1B[2J\x9B") + '\0';
    std::copy(header_name.begin(), header_name.end(), header.begin());
    std::vector<logo_test::StoredRecord> records;
    for (const std::string& name : kHostileNames) {
      records.push_back(StoredRecordOf(name, PatternPicture()));
    }
    db_bytes_ =
        logo_test::DatabaseFile(header, static_cast<std::uint16_t>(records.size()), records);
    logo_test::WriteFile(DatabasePath(), db_bytes_);
  }

  // No byte a terminal obeys, nor a C1 control in UTF-8; the tab and the line feed that end
  // list's fields and lines are the program's own and counted by the callers.
  static void ExpectNoControls(const std::string& text, const std::string& what) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      EXPECT_FALSE((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
          << what << ": byte " << int(byte) << " at " << i;
      EXPECT_FALSE(byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) < 0xA0)
          << what << ": a C1 control at " << i;
    }
  }
};

TEST_F(TerminalSafety, ListAndCheckEscapeEveryName) {
  const CliResult list = Run({"list", "{DB}"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            "0\t\\x1B]0;owned\\x07\n"
            "1\t\\x1B[2J\n"
            "2\ta\\x0Db\\x0Ac\n"
            "3\tdel\\x7F\n"
            "4\tc1\\x81\\x9D\n"
            "5\tback\\\\slash\n"
            "6\t\xE2\x82\xAC\xC3\xA9\n");
  ExpectNoControls(list.out, "list");

  const CliResult check = Run({"check", "{DB}"});
  EXPECT_EQ(check.status, 0) << check.err;
  // 0x9B is the Windows-1252 for '>', not a control: it stays.
  EXPECT_TRUE(check.out.starts_with("name: DB\\x1B[2J\xE2\x80\xBA\n")) << check.out;
  ExpectNoControls(check.out, "check");
}

TEST_F(TerminalSafety, JsonKeepsTheExactCharacters) {
  // Python's own JSON parser reads the names back; each is printed as the hexadecimal of its
  // UTF-8, so that nothing of the comparison goes through a terminal or this program.
  const CliResult list = Run({"list", "--json", "{DB}"});
  ASSERT_EQ(list.status, 0) << list.err;
  ExpectNoControls(list.out, "list --json");
  logo_test::WriteFile(dir_ / "list.json", list.out);
  const std::filesystem::path hex = dir_ / "names.hex";
  ASSERT_EQ(
      RunCommand("python3 -c 'import json,sys\n"
                 "for p in json.load(open(sys.argv[1])): print(p[\"name\"].encode().hex())' " +
                 ShellQuote((dir_ / "list.json").string()) + " >" + ShellQuote(hex.string())),
      0);
  EXPECT_EQ(TextOf(ReadFile(hex)),
            "1b5d303b6f776e656407\n"  // ESC ] 0 ; owned BEL
            "1b5b324a\n"              // ESC [ 2 J
            "610d620a63\n"            // a CR b LF c
            "64656c7f\n"              // del DEL
            "6331c281c29d\n"          // c1 U+0081 U+009D
            "6261636b5c736c617368\n"  // back\slash
            "e282acc3a9\n");          // U+20AC U+00E9
}

TEST_F(TerminalSafety, MessagesEscapePathsAndNames) {
  logo_test::WriteFile(dir_ / "text.txt", "not a picture\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"show", "{DIR}/\x1B]0;t\x07.nol"},
            "logoscope-cli: {DIR}/\\x1B]0;t\\x07.nol: cannot read it: No such file or "
            "directory.\n"},
           {{"list", "{DIR}/\xFF\r.PDB"},
            "logoscope-cli: {DIR}/\\xFF\\x0D.PDB: cannot read it: No such file or "
            "directory.\n"},
           {{"lsit\x1B[2J", "{DB}"},
            "logoscope-cli: 'lsit\\x1B[2J' is not a command (logoscope-cli --help lists "
            "them).\n"},
           {{"list", "--\x1B]0;x\x07", "{DB}"},
            "logoscope-cli: --\\x1B]0;x\\x07 is not an option of list (logoscope-cli list "
            "--help lists them).\n"},
       }) {
    const CliResult result = Run(c.arguments);
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.err, Expand({c.err})[0]);
    ExpectNoControls(result.err, c.err);
  }
}

TEST_F(TerminalSafety, CommandsThatMakeANameRefuseControlCharacters) {
  // A PBM whose file name holds an ESC sequence: the name add would give it.
  const std::string pbm = "P4\n72 14\n" + std::string(126, '\0');
  logo_test::WriteFile(dir_ / "ok.pbm", pbm);
  logo_test::WriteFile(dir_ / "a\x1B[2Jb.pbm", pbm);
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"rename", "{DB}", "0", "new\x07"},
            "logoscope-cli: the name 'new\\x07': a picture's name cannot hold control "
            "characters.\n"},
           {{"rename", "{DB}", "0", "c1\xC2\x9B"},
            "logoscope-cli: the name 'c1\\x9B': a picture's name cannot hold control "
            "characters.\n"},
           {{"text", "{DB}", "RETRO", "--name", "t\x1B]0;x"},
            "logoscope-cli: the name 't\\x1B]0;x': a picture's name cannot hold control "
            "characters.\n"},
           {{"add", "{DB}", "{DIR}/ok.pbm", "{DIR}/a\x1B[2Jb.pbm"},
            "logoscope-cli: {DIR}/a\\x1B[2Jb.pbm: a picture's name cannot hold control "
            "characters.\n"},
           {{"add", "--dry-run", "{DB}", "{DIR}/a\x1B[2Jb.pbm"},
            "logoscope-cli: {DIR}/a\\x1B[2Jb.pbm: a picture's name cannot hold control "
            "characters.\n"},
       }) {
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.err;
    EXPECT_EQ(result.out, "") << c.err;
    EXPECT_EQ(result.err, Expand({c.err})[0]);
    EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_) << c.err;
  }
  // A name of printable characters, a backslash among them, is kept and shown escaped.
  const CliResult renamed = Run({"rename", "{DB}", "0", "a\\b"});
  EXPECT_EQ(renamed.status, 0) << renamed.err;
  EXPECT_TRUE(Run({"list", "{DB}"}).out.starts_with("0\ta\\\\b\n"));
}

TEST_F(TerminalSafety, ExportedFileNamesAreSafe) {
  CliResult renamed = Run({"rename", "{DB}", "5", "--", "-rf"});
  ASSERT_EQ(renamed.status, 0) << renamed.err;
  const CliResult result = Run({"export", "{DB}", "--all", "{DIR}/out", "--format", "pbm"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "out")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"_[2J.pbm", "_]0;owned_.pbm", "_rf.pbm", "a_b_c.pbm",
                                             "c1__.pbm", "del_.pbm", "\xE2\x82\xAC\xC3\xA9.pbm"}));
}

}  // namespace
}  // namespace cli_test
