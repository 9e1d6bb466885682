// check: the report for a clean database and for each oddity the load passes over.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::DatabaseFile;
using logo_test::SampleHeader;

using CheckCommand = CliFixture;

// SampleHeader's name, type and creator.
constexpr char kHeaderLines[] =
    "name: LogoferryDB\ntype: \\xBC\\xBD\\xBE\\xBF\ncreator: \\xC0\\xC1\\xC2\\xC3\n";

// Each case's file is written over the database and checked, and the test wants its status, its
// report after kHeaderLines, nothing on standard error and the file unchanged.
TEST_F(CheckCommand, ReportsTheHeaderAndEveryOddity) {
  const logo_test::StoredRecord good = StoredRecordOf("good", PatternPicture());
  logo_test::StoredRecord unterminated = good;
  // Overwriting the first 32 bytes with 'x' leaves no zero byte for the name to end at, so record
  // 0 is reported as having no terminator.
  std::fill_n(unterminated.begin(), 32, 'x');
  logo_test::StoredRecord trailing = good;
  // Seven bytes: "ab", a zero, then "junk", so the name ends at the zero with bytes after it,
  // which is record 2's oddity.
  std::copy_n("ab\0junk", 7, trailing.begin());
  Bytes list_past_end = SampleHeader();
  // The count 0x00 0x64 is 100, as the report shows, yet only 10 zero bytes follow, so the record
  // list runs past the file's end and no record is present.
  list_past_end.insert(list_past_end.end(), {0x00, 0x64});
  list_past_end.insert(list_past_end.end(), 10, 0);
  // The list names record 1 first; the load reads by position, so nothing is odd to it.
  Bytes out_of_order = logo_test::DatabaseFileAsSaved(SampleHeader(), {good, good});
  // The two four-byte runs at 78 and 86 open the list's first two entries; swapping them reverses
  // the entries without changing any record's bytes.
  std::swap_ranges(out_of_order.begin() + 78, out_of_order.begin() + 82, out_of_order.begin() + 86);

  // One file and the result check must give for it; status 0 goes with "nothing odd", 1 with any
  // oddity.
  struct Case {
    std::string what;
    Bytes file;
    int status;
    std::string report;  // after the header's lines
  };
  for (const Case& check : std::vector<Case>{
           {"clean", DatabaseFile(SampleHeader(), 2, {good, good}), 0,
            "records in the header: 2\nrecords present: 2\nnothing odd\n"},
           {"order", out_of_order, 0,
            "records in the header: 2\nrecords present: 2\nnothing odd\n"},
           {"empty", DatabaseFile(SampleHeader(), 0, {}), 0,
            "records in the header: 0\nrecords present: 0\nnothing odd\n"},
           {"count", DatabaseFile(SampleHeader(), 5, {good, good}), 1,
            "records in the header: 5\nrecords present: 2\n"
            "the header's count differs from the records present\n1 thing odd\n"},
           {"partial", DatabaseFile(SampleHeader(), 1, {good}, 57), 1,
            "records in the header: 1\nrecords present: 1\n"
            "a partial record of 57 bytes at the end is not read\n1 thing odd\n"},
           {"list", list_past_end, 1,
            "records in the header: 100\nrecords present: 0\n"
            "the header's count differs from the records present\n"
            "the record list reaches past the end of the file\n2 things odd\n"},
           {"names", DatabaseFile(SampleHeader(), 3, {unterminated, good, trailing}), 1,
            "records in the header: 3\nrecords present: 3\n"
            "record 0: the name has no terminator\n"
            "record 2: bytes follow the name's terminator\n2 things odd\n"},
       }) {
    logo_test::WriteFile(DatabasePath(), check.file);
    const CliResult result = Run({"check", "{DB}"});
    EXPECT_EQ(result.status, check.status) << check.what;
    EXPECT_EQ(result.out, kHeaderLines + check.report) << check.what;
    EXPECT_EQ(result.err, "") << check.what;
    // Every case, odd or not, leaves the file's bytes as they were written.
    EXPECT_EQ(logo_test::ReadFile(DatabasePath()), check.file) << check.what;
  }
}

}  // namespace
}  // namespace cli_test
