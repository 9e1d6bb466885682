// InspectDatabase: one reading of a database's structure reports exactly what is odd in it,
// the same whether it reads the whole file or the header, the record list and the size alone.
#include "logo/database_inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_pictures.h"

namespace logo_test {
namespace {

using logo::InspectionResult;
using logo::NameFieldOddity;
using logo::OddName;
using logo::RecordListEntry;

// The record list a save writes for count records.
std::vector<RecordListEntry> ListAsSaved(std::uint32_t count) {
  std::vector<RecordListEntry> list;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Entry i points at record i, kRecordBytes apart starting at RecordsOffset(count), and carries
    // kFirstRecordListValue plus i; for two records the offsets are 96 and 96 plus kRecordBytes.
    list.push_back({static_cast<std::uint32_t>(logo::RecordsOffset(count) + logo::kRecordBytes * i),
                    logo::kFirstRecordListValue + i});
  }
  return list;
}

TEST(InspectDatabase, ReportsExactlyWhatIsOdd) {
  const StoredRecord good = MakeStoredRecord("good", 1);
  StoredRecord unterminated = good;
  // Filling the whole name field with 'x' leaves no zero byte in it, which is reported as
  // kNoTerminator.
  std::fill_n(unterminated.begin(), logo::kNameFieldBytes, 'x');
  StoredRecord trailing = good;
  // Seven bytes including the embedded zero: the name "ab" followed by non-zero bytes inside the
  // field, reported as kBytesAfterTerminator.
  std::copy_n("ab\0junk", 7, trailing.begin());

  const Bytes well_formed = DatabaseFileAsSaved(SampleHeader(), {good, good});
  Bytes cut_inside_a_record = well_formed;
  // Removing 100 bytes leaves the first record whole and 58 bytes of the second, so one record is
  // present and 58 bytes are partial.
  cut_inside_a_record.resize(cut_inside_a_record.size() - 100);
  Bytes bytes_after_the_last = well_formed;
  // Five stray bytes after the second record count as partial bytes while both records stay
  // present.
  bytes_after_the_last.insert(bytes_after_the_last.end(), 5, 0xEE);
  // The list names record 1 first; the load reads by position, so nothing is odd to it.
  Bytes out_of_order = DatabaseFileAsSaved(SampleHeader(), {good, good});
  // After the 76-byte header and 2-byte count the list starts at byte 78 with 8-byte entries, so
  // bytes 78 to 81 and 86 to 89 are the offset fields of entries 0 and 1.
  std::swap_ranges(out_of_order.begin() + 78, out_of_order.begin() + 82, out_of_order.begin() + 86);
  std::vector<RecordListEntry> swapped = ListAsSaved(2);
  std::swap(swapped[0].offset, swapped[1].offset);
  // The header says 100 records but the file ends 10 bytes into the list.
  Bytes list_past_end = SampleHeader();
  list_past_end.insert(list_past_end.end(), {0x00, 0x64});
  // Sixteen zero bytes make two whole 8-byte list entries, so the expected list holds two zero
  // entries and no records are present.
  list_past_end.insert(list_past_end.end(), 16, 0);

  struct Case {
    std::string what;
    Bytes file;
    std::uint16_t stored_count;
    std::size_t present;
    std::vector<RecordListEntry> list;
    bool list_past_end;
    std::size_t partial;
    std::vector<OddName> odd_names;
  };
  for (const Case& test : std::vector<Case>{
           {"well-formed", well_formed, 2, 2, ListAsSaved(2), false, 0, {}},
           {"no records", DatabaseFileAsSaved(SampleHeader(), {}), 0, 0, {}, false, 0, {}},
           {"counts disagree",
            DatabaseFile(SampleHeader(), 3, {good, good}),
            3,
            2,
            std::vector<RecordListEntry>(3, {0xA5A5A5A5, 0xA5A5A5A5}),
            false,
            0,
            {}},
           {"cut inside a record", cut_inside_a_record, 2, 1, ListAsSaved(2), false, 58, {}},
           {"bytes after the last record",
            bytes_after_the_last,
            2,
            2,
            ListAsSaved(2),
            false,
            5,
            {}},
           {"offsets out of order", out_of_order, 2, 2, swapped, false, 0, {}},
           {"record list past the end",
            list_past_end,
            100,
            0,
            std::vector<RecordListEntry>(2, {0, 0}),
            true,
            0,
            {}},
           {"odd names",
            DatabaseFileAsSaved(SampleHeader(), {unterminated, good, trailing}),
            3,
            3,
            ListAsSaved(3),
            false,
            0,
            {{0, NameFieldOddity::kNoTerminator}, {2, NameFieldOddity::kBytesAfterTerminator}}},
       }) {
    // Each case gets its own folder, so a file left by an earlier case is never the one inspected.
    ScratchFolder dir;
    WriteFile(dir.Path() / "db.pdb", test.file);
    // The structure alone tells the same from the record list and the size, without the
    // records' names.
    for (const logo::InspectionScope scope :
         {logo::InspectionScope::kWholeFile, logo::InspectionScope::kStructure}) {
      const bool whole = scope == logo::InspectionScope::kWholeFile;
      SCOPED_TRACE(test.what + (whole ? ", whole file" : ", structure"));
      const logo::InspectionOutcome outcome = logo::InspectDatabase(dir.Path() / "db.pdb", scope);
      ASSERT_EQ(outcome.result, InspectionResult::kInspected);
      const logo::DatabaseInspection& found = outcome.inspection;
      // Every case uses SampleHeader, so the header must come back unchanged whatever else is odd.
      EXPECT_TRUE(std::equal(found.header.begin(), found.header.end(), SampleHeader().begin()));
      EXPECT_EQ(found.stored_count, test.stored_count);
      EXPECT_EQ(found.file_size, test.file.size());
      EXPECT_EQ(found.records_present, test.present);
      // CountDiffers must agree with comparing the stored count against the records present, e.g.
      // 3 against 2 for "counts disagree".
      EXPECT_EQ(found.CountDiffers(), test.stored_count != test.present);
      EXPECT_EQ(found.record_list, test.list);
      EXPECT_EQ(found.record_list_past_end, test.list_past_end);
      EXPECT_EQ(found.partial_record_bytes, test.partial);
      // Names are checked only when the whole file is read; the structure scope reports none, even
      // for the odd-names case.
      EXPECT_EQ(found.odd_names, whole ? test.odd_names : std::vector<OddName>{});
    }
  }
}

TEST(InspectDatabase, TellsWhyAFileCannotBeInspected) {
  ScratchFolder dir;
  // One byte past the header gives 77 bytes, fewer than the prefix that holds the header and the
  // 2-byte count, so the file is kTooShort.
  Bytes short_file = SampleHeader();
  short_file.push_back(0);
  WriteFile(dir.Path() / "short.pdb", short_file);

  const logo::InspectionOutcome missing = logo::InspectDatabase(dir.Path() / "missing.pdb");
  EXPECT_EQ(missing.result, InspectionResult::kCouldNotOpen);
  EXPECT_EQ(missing.error_number, ENOENT);
  // The scratch folder itself exists but is a directory, which gives kNotRegularFile rather than
  // an open error.
  const logo::InspectionOutcome folder = logo::InspectDatabase(dir.Path());
  EXPECT_EQ(folder.result, InspectionResult::kNotRegularFile);
  const logo::InspectionOutcome too_short = logo::InspectDatabase(dir.Path() / "short.pdb");
  EXPECT_EQ(too_short.result, InspectionResult::kTooShort);
  EXPECT_EQ(too_short.inspection.file_size, 77u);
  // The bytes present, so that what the file is can still be told.
  EXPECT_TRUE(std::equal(too_short.inspection.header.begin(), too_short.inspection.header.end(),
                         SampleHeader().begin()));
}

}  // namespace
}  // namespace logo_test
