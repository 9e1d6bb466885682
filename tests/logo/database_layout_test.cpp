// The database layout on its own: where the records begin for a count, the count read from
// the prefix, and the whole file laid out for a header and a collection, checked against the
// tests' own builder.
#include "logo/database_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/database_builder.h"

namespace logo {
namespace {

using logo_test::Bytes;
using logo_test::MakeStoredRecord;
using logo_test::SampleHeader;
using logo_test::StoredRecord;

TEST(DatabaseLayout, RecordsBeginAfterHeaderCountListAndGap) {
  EXPECT_EQ(RecordsOffset(0), 80u);
  EXPECT_EQ(RecordsOffset(2), 96u);
  EXPECT_EQ(RecordsOffset(kMaxDatabaseRecords), 524'360u);
}

TEST(DatabaseLayout, CountIsTheBigEndianNumberAfterTheHeader) {
  std::array<std::uint8_t, kDatabasePrefixBytes> prefix{};
  prefix.fill(0xEE);  // the header's bytes must not count
  prefix[76] = 0x01;
  prefix[77] = 0x02;
  EXPECT_EQ(StoredRecordCount(prefix), 0x0102);
}

TEST(DatabaseLayout, EncodesHeaderCountListGapAndRecordsInCollectionOrder) {
  DatabaseHeader header{};
  const Bytes sample = SampleHeader();
  std::copy(sample.begin(), sample.end(), header.begin());
  for (std::size_t n : {0u, 1u, 3u}) {
    SCOPED_TRACE(n);
    LogoCollection collection;
    std::vector<StoredRecord> records;
    for (std::size_t i = 0; i < n; ++i) {
      records.push_back(MakeStoredRecord("r" + std::to_string(i), static_cast<std::uint8_t>(i)));
      collection.AppendRecord(LogoRecord::FromStoredForm(records.back()));
    }
    EXPECT_EQ(EncodeDatabase(header, collection), logo_test::DatabaseFileAsSaved(sample, records));
  }
}

}  // namespace
}  // namespace logo
