/*
 * Tests the in-memory form of pictures, records and the record collection. A LogoBitmap is 126
 * bytes, nine per row, each byte holding eight pixels with the leftmost in the most significant
 * bit. A LogoRecord's stored form is a 32-byte name field followed by the picture, 158 bytes in
 * all, and the name ends at the first zero byte of the field. LogoCollection keeps records in
 * order of arrival, keeps references to them valid as it grows and lets a load write stored
 * records straight into its free tail before committing them. LogoStore selects a record by
 * copying its picture into current_picture.
 */
#include "logo/logo_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace logo {
namespace {

LogoBitmap PictureWithPixel(int row, int column) {
  LogoBitmap picture;
  picture.SetPixel(row, column);
  return picture;
}

TEST(LogoBitmap, PixelsFollowTheStoredLayout) {
  struct Case {
    int row, column;
    std::size_t byte;
    std::uint8_t value;
  };
  // Byte = row * 9 + column / 8, value = 0x80 >> column % 8. E.g. (6, 37) is byte 54 + 4 = 58 with
  // value 0x80 >> 5 = 0x04, and (13, 71) is byte 117 + 8 = 125 with value 0x01.
  for (const Case& c : {Case{0, 0, 0, 0x80}, Case{0, 7, 0, 0x01}, Case{0, 8, 1, 0x80},
                        Case{1, 0, 9, 0x80}, Case{13, 71, 125, 0x01}, Case{6, 37, 58, 0x04}}) {
    const LogoBitmap picture = PictureWithPixel(c.row, c.column);
    for (std::size_t i = 0; i < kPictureBytes; ++i) {
      EXPECT_EQ(picture.bytes[i], i == c.byte ? c.value : 0)
          << "pixel " << c.row << "," << c.column << " byte " << i;
    }
    EXPECT_TRUE(picture.PixelAt(c.row, c.column));
    EXPECT_FALSE(picture.IsBlank());
  }
  EXPECT_TRUE(LogoBitmap{}.IsBlank());
}

TEST(LogoRecord, NameFieldIsZeroFilledAfterTheName) {
  const LogoRecord record = LogoRecord::FromName("hello", PictureWithPixel(0, 0));
  const auto stored = record.StoredForm();
  // 158 = 32 bytes of name field + 126 bytes of picture.
  ASSERT_EQ(stored.size(), 158u);
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + 5), "hello");
  EXPECT_TRUE(std::all_of(stored.begin() + 5, stored.begin() + 32, [](auto b) { return b == 0; }))
      << "terminator and 26 zero bytes must follow the name";
  EXPECT_EQ(stored[32], 0x80) << "the picture follows the 32-byte name field directly";
  EXPECT_EQ(record.Name(), "hello");
}

TEST(LogoRecord, LongNamesKeepThirtyOneCharactersAndATerminator) {
  // 40 characters keep 31, leaving byte 31 for the terminator.
  const LogoRecord record = LogoRecord::FromName(std::string(40, 'x'), LogoBitmap{});
  EXPECT_EQ(record.Name(), std::string(31, 'x'));
  EXPECT_EQ(record.name_field[31], 0);
}

TEST(LogoRecord, StoredFormRoundTripsVerbatimEvenWithoutTerminator) {
  std::array<std::uint8_t, kRecordBytes> stored{};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // For i below 32 these values run from 1 to 218, so no byte of the name field is zero.
    stored[i] = static_cast<std::uint8_t>(i * 7 + 1);  // no zero byte in the name field
  }
  const LogoRecord record = LogoRecord::FromStoredForm(stored);
  EXPECT_EQ(record.StoredForm(), stored);
  EXPECT_EQ(record.Name().size(), 32u) << "a name field without a zero byte is read whole";
}

// The terminator is found a word at a time: wherever it falls in the field's four words, with
// bytes of every kind before it (0x80 and 0x01 among them, which a careless test for a zero
// byte takes for one) and stray bytes after it, the name ends there and the rest is cleared.
TEST(LogoRecord, StoredRecordsEndTheirNameAtTheFirstZeroWhereverItFalls) {
  // The positions sit at the edges of the field's 8-byte words, from 0, the empty name, to 32, no
  // terminator at all.
  for (const std::size_t terminator :
       std::initializer_list<std::size_t>{0, 1, 7, 8, 9, 15, 16, 23, 24, 30, 31, 32}) {
    SCOPED_TRACE(terminator);
    std::array<std::uint8_t, kRecordBytes> stored{};
    for (std::size_t i = 0; i < terminator; ++i) {
      stored[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0x80 : i % 3 == 1 ? 0x01 : 0xFF);
    }
    for (std::size_t i = terminator + 1; i < kNameFieldBytes; ++i) {
      stored[i] = i % 2 == 0 ? 0xE9 : 0x00;  // a second zero after the first means nothing
    }
    // A nonzero first picture byte shows that the scan stops at the field's end and that the
    // picture is read untouched.
    stored[kNameFieldBytes] = 0x55;
    const LogoRecord record = LogoRecord::FromStoredForm(stored);
    EXPECT_EQ(record.NameView(),
              std::string_view(reinterpret_cast<const char*>(stored.data()), terminator));
    EXPECT_TRUE(std::all_of(record.name_field.begin() + static_cast<std::ptrdiff_t>(terminator),
                            record.name_field.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(record.picture.bytes[0], 0x55);

    LogoRecord again = record;
    // Puts the raw field back, stray bytes included, so ClearAfterName is tested on its own.
    std::copy_n(stored.begin(), kNameFieldBytes, again.name_field.begin());
    EXPECT_EQ(again.ClearAfterName(), terminator) << "the length is the view's";
    EXPECT_EQ(again.name_field, record.name_field);
  }
}

TEST(LogoCollection, EmptyCollectionHasNoRecords) {
  LogoStore store;
  EXPECT_EQ(store.collection.Count(), 0);
  // Index 0 in an empty collection and negative indexes both give nullptr.
  for (std::int64_t index : {0, 1, -1}) {
    EXPECT_EQ(store.collection.RecordAt(index), nullptr) << index;
  }
  store.current_picture = PictureWithPixel(3, 3);
  EXPECT_FALSE(store.SelectRecord(0));
  EXPECT_EQ(store.current_picture, PictureWithPixel(3, 3)) << "a failed selection changes nothing";
}

TEST(LogoCollection, KeepsOrderOfArrivalAndDuplicateNames) {
  LogoStore store;
  store.collection.AppendRecord("one", PictureWithPixel(0, 1));
  // AppendRecord returns a reference to the stored record, the same address that RecordAt later
  // gives.
  const LogoRecord& second = store.collection.AppendRecord("same", PictureWithPixel(0, 2));
  store.collection.AppendRecord("same", PictureWithPixel(0, 3));
  ASSERT_EQ(store.collection.Count(), 3);
  EXPECT_EQ(store.collection.RecordAt(1), &second);
  EXPECT_EQ(store.collection.RecordAt(2)->picture, PictureWithPixel(0, 3));
  EXPECT_EQ(store.collection.RecordAt(3), nullptr);
  EXPECT_EQ(store.collection.RecordAt(-1), nullptr);

  std::vector<std::string> names;
  for (const LogoRecord& record : store.collection) {
    names.push_back(record.Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"one", "same", "same"}));

  // SelectRecord copies the picture at an existing index. An index past the end returns false and
  // leaves the shown picture as it was.
  EXPECT_TRUE(store.SelectRecord(2));
  EXPECT_EQ(store.current_picture, PictureWithPixel(0, 3));
  EXPECT_FALSE(store.SelectRecord(3));
  EXPECT_EQ(store.current_picture, PictureWithPixel(0, 3));
}

TEST(LogoCollection, RecordReferencesSurviveGrowth) {
  LogoCollection collection;
  const LogoRecord& first = collection.AppendRecord("first", PictureWithPixel(1, 1));
  // 5000 appends are enough to force growth, after which the first record's address must not have
  // changed.
  for (int i = 0; i < 5000; ++i) {
    collection.AppendRecord("more", LogoBitmap{});
  }
  EXPECT_EQ(&first, collection.RecordAt(0));
  EXPECT_EQ(first.Name(), "first");
}

// Records written straight into the free tail, as a load fills it: whether the tail is one
// block, several reserved together, or a block made after the reserved ones ran out, every
// record reads back as written, in order, through RecordAt, the stored runs and a move.
TEST(LogoCollection, RecordsWrittenIntoTheFreeTailReadBackAsWritten) {
  // Each record differs: the name is "n" followed by its index, and the picture bytes are i * 31 +
  // b, truncated to a byte.
  const auto stored_form = [](std::size_t i) {
    std::array<std::uint8_t, kRecordBytes> stored{};
    const std::string name = "n" + std::to_string(i);
    std::copy(name.begin(), name.end(), stored.begin());
    for (std::size_t b = 0; b < kPictureBytes; ++b) {
      stored[kNameFieldBytes + b] = static_cast<std::uint8_t>(i * 31 + b);
    }
    return stored;
  };
  struct Case {
    const char* what;
    std::size_t reserved;  // before the first write, as the load reserves
    std::size_t records;
  };
  for (const Case& c : {Case{"no reservation", 0, 1300}, Case{"fewer than a large page", 700, 1300},
                        Case{"a reservation and blocks after it", 14000, 20000},
                        Case{"a reservation left partly empty", 30000, 20000}}) {
    SCOPED_TRACE(c.what);
    LogoCollection collection;
    collection.ReserveStoredRecords(c.reserved);
    std::size_t written = 0;
    // Pieces of 1, 4, 13, 40 and so on records, capped by the room in the tail and by what is left
    // to write, so writes cross block boundaries at varied points.
    for (std::size_t piece = 1; written < c.records; piece = piece * 3 + 1) {
      const std::span<std::uint8_t> tail = collection.FreeTailBytes();
      // The tail must always offer room for at least one record, and only for whole records.
      ASSERT_GE(tail.size(), kRecordBytes);
      ASSERT_EQ(tail.size() % kRecordBytes, 0u);
      const std::size_t now = std::min({piece, tail.size() / kRecordBytes, c.records - written});
      for (std::size_t i = 0; i < now; ++i) {
        const auto stored = stored_form(written + i);
        std::memcpy(tail.data() + i * kRecordBytes, stored.data(), kRecordBytes);
      }
      // Only committed records count: the bytes written into the tail become records here.
      collection.CommitStoredRecords(now);
      written += now;
    }
    collection.AppendRecord("last", PictureWithPixel(2, 2));
    // Checking the moved collection shows that a move keeps the records and their order.
    const LogoCollection moved = std::move(collection);
    ASSERT_EQ(moved.Count(), static_cast<std::int32_t>(c.records + 1));
    std::vector<std::uint8_t> runs;
    // The stored runs joined end to end must equal the records' stored forms in order, with no
    // gaps between blocks.
    for (const std::span<const std::uint8_t> run : moved.StoredRuns()) {
      runs.insert(runs.end(), run.begin(), run.end());
    }
    for (std::size_t i = 0; i < c.records; ++i) {
      const auto stored = stored_form(i);
      ASSERT_EQ(moved.RecordAt(static_cast<std::int64_t>(i))->StoredForm(), stored) << i;
      ASSERT_TRUE(std::equal(stored.begin(), stored.end(),
                             runs.begin() + static_cast<std::ptrdiff_t>(i * kRecordBytes)))
          << i;
    }
    EXPECT_EQ(moved.RecordAt(static_cast<std::int64_t>(c.records))->Name(), "last");
  }
}

}  // namespace
}  // namespace logo
