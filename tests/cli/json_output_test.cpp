// The --json forms of show, check and add --dry-run, read back by Python's own JSON parser,
// so that what is checked is what a script would read: the keys, the values and exactly the
// characters of every name, whatever bytes it holds.
#include <gtest/gtest.h>

#include "logo/single_byte_text.h"
#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

class JsonOutput : public CliFixture {
 protected:
  // What the Python program prints with the parsed JSON text as `doc`; a parse error fails.
  std::string Parsed(const std::string& json, const std::string& program) {
    logo_test::WriteFile(dir_ / "doc.json", json);
    logo_test::WriteFile(
        dir_ / "read.py",
        "import json, sys\ndoc = json.load(open(sys.argv[1], encoding='utf-8'))\n" + program +
            "\n");
    const std::filesystem::path out = dir_ / "parsed.txt";
    EXPECT_EQ(
        RunCommand("python3 " + ShellQuote((dir_ / "read.py").string()) + " " +
                   ShellQuote((dir_ / "doc.json").string()) + " >" + ShellQuote(out.string())),
        0)
        << "not JSON Python reads: " << json;
    return TextOf(ReadFile(out));
  }
};

TEST_F(JsonOutput, ShowGivesTheRowsAsShowDrawsThem) {
  const CliResult result = Run({"show", "--json", "{DB}", "2"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(
      Parsed(result.out,
             "print(sorted(doc)); print(doc['index']); print(doc['name']);"
             "print(len(doc['rows']), set(len(r) for r in doc['rows']));"
             "print('\\n'.join(doc['rows']))"),
      "['index', 'name', 'rows']\n2\nCaf\xC3\xA9\n14 {72}\n" + PictureDrawing(PatternPicture()));

  // A file alone has neither index nor name.
  ASSERT_EQ(Run({"export", "{DB}", "1", "{DIR}/dark.nol"}).status, 0);
  const CliResult file = Run({"show", "{DIR}/dark.nol", "--json"});
  ASSERT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(Parsed(file.out, "print(sorted(doc)); print(set(doc['rows']))"),
            "['rows']\n{'" + std::string(72, '#') + "'}\n");
}

TEST_F(JsonOutput, CheckGivesEveryFigureAndFinding) {
  logo_test::StoredRecord unterminated = StoredRecordOf("", PatternPicture());
  std::fill_n(unterminated.begin(), 32, 'x');
  logo_test::StoredRecord trailing = StoredRecordOf("", PatternPicture());
  std::copy_n("ab\0junk", 7, trailing.begin());
  logo_test::Bytes file =
      logo_test::DatabaseFile(logo_test::SampleHeader(), 5,
                              {StoredRecordOf("ok", PatternPicture()), unterminated, trailing});
  file.insert(file.end(), 10, 0);
  logo_test::WriteFile(DatabasePath(), file);
  const CliResult result = Run({"check", "{DB}", "--json"});
  EXPECT_EQ(result.status, 1) << result.err;
  // SampleHeader's type and creator are the bytes BC..BF and C0..C3, as Windows-1252.
  EXPECT_EQ(Parsed(result.out, "for key in sorted(doc): print(key, repr(doc[key]))"),
            "count_differs True\n"
            "creator '\xC3\x80\xC3\x81\xC3\x82\xC3\x83'\n"
            "name 'LogoferryDB'\n"
            "odd 4\n"
            "odd_names [{'oddity': 'no terminator', 'record': 1}, "
            "{'oddity': 'bytes after the terminator', 'record': 2}]\n"
            "partial_record_bytes 10\n"
            "record_list_past_end False\n"
            "records_in_header 5\n"
            "records_present 3\n"
            "type '\xC2\xBC\xC2\xBD\xC2\xBE\xC2\xBF'\n");
}

TEST_F(JsonOutput, AddDryRunGivesEachPictureAndWritesNothing) {
  logo_test::WriteFile(dir_ / "say \"hi\".pbm", "P4\n72 14\n" + std::string(126, '\0'));
  logo_test::WriteFile(dir_ / "b\\c.pbm", "P4\n72 14\n" + std::string(126, '\xFF'));
  const CliResult result =
      Run({"add", "--dry-run", "--json", "{DB}", "{DIR}/say \"hi\".pbm", "{DIR}/b\\c.pbm"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Parsed(result.out, "for p in doc: print(p['index'], p['name'], p['file'])"),
            Expand({"3 say \"hi\" {DIR}/say \"hi\".pbm\n4 b\\c {DIR}/b\\c.pbm\n"})[0]);
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  const CliResult without = Run({"add", "--json", "{DB}", "{DIR}/b\\c.pbm"});
  EXPECT_EQ(without.status, 2);
  EXPECT_EQ(without.err, "logoscope-cli: --json requires --dry-run.\n");
}

// Names holding every byte from 0x01 to 0xFF: list and show parse, and give back exactly the
// characters the names decode to.
TEST_F(JsonOutput, EveryByteOfANameRoundTrips) {
  std::vector<logo_test::StoredRecord> records;
  std::string expected;
  for (int first = 1; first < 256; first += 31) {
    std::string name;
    for (int byte = first; byte < std::min(first + 31, 256); ++byte) {
      name += static_cast<char>(byte);
    }
    records.push_back(StoredRecordOf(name, PatternPicture()));
    for (const char byte : logo::Windows1252ToUtf8(name)) {
      const auto c = static_cast<unsigned char>(byte);
      constexpr char kHex[] = "0123456789abcdef";
      expected += kHex[c >> 4];
      expected += kHex[c & 0xF];
    }
    expected += '\n';
  }
  logo_test::WriteFile(
      DatabasePath(), logo_test::DatabaseFile(logo_test::SampleHeader(),
                                              static_cast<std::uint16_t>(records.size()), records));
  const CliResult list = Run({"list", "--json", "{DB}"});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(Parsed(list.out, "for p in doc: print(p['name'].encode().hex())"), expected);
  std::string shown;
  for (std::size_t index = 0; index < records.size(); ++index) {
    const CliResult show = Run({"show", "--json", "{DB}", std::to_string(index)});
    ASSERT_EQ(show.status, 0) << show.err;
    shown += Parsed(show.out, "print(doc['name'].encode().hex())");
  }
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace cli_test
