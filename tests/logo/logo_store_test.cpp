#include "logo/logo_store.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  ASSERT_EQ(stored.size(), 158u);
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + 5), "hello");
  EXPECT_TRUE(std::all_of(stored.begin() + 5, stored.begin() + 32, [](auto b) { return b == 0; }))
      << "terminator and 26 zero bytes must follow the name";
  EXPECT_EQ(stored[32], 0x80) << "the picture follows the 32-byte name field directly";
  EXPECT_EQ(record.Name(), "hello");
}

TEST(LogoRecord, LongNamesKeepThirtyOneCharactersAndATerminator) {
  const LogoRecord record = LogoRecord::FromName(std::string(40, 'x'), LogoBitmap{});
  EXPECT_EQ(record.Name(), std::string(31, 'x'));
  EXPECT_EQ(record.name_field[31], 0);
}

TEST(LogoRecord, StoredFormRoundTripsVerbatimEvenWithoutTerminator) {
  std::array<std::uint8_t, kRecordBytes> stored{};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    stored[i] = static_cast<std::uint8_t>(i * 7 + 1);  // no zero byte in the name field
  }
  const LogoRecord record = LogoRecord::FromStoredForm(stored);
  EXPECT_EQ(record.StoredForm(), stored);
  EXPECT_EQ(record.Name().size(), 32u) << "a name field without a zero byte is read whole";
}

TEST(LogoCollection, EmptyCollectionHasNoRecords) {
  LogoStore store;
  EXPECT_EQ(store.collection.Count(), 0);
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

  EXPECT_TRUE(store.SelectRecord(2));
  EXPECT_EQ(store.current_picture, PictureWithPixel(0, 3));
  EXPECT_FALSE(store.SelectRecord(3));
  EXPECT_EQ(store.current_picture, PictureWithPixel(0, 3));
}

TEST(LogoCollection, RecordReferencesSurviveGrowth) {
  LogoCollection collection;
  const LogoRecord& first = collection.AppendRecord("first", PictureWithPixel(1, 1));
  for (int i = 0; i < 5000; ++i) {
    collection.AppendRecord("more", LogoBitmap{});
  }
  EXPECT_EQ(&first, collection.RecordAt(0));
  EXPECT_EQ(first.Name(), "first");
}

}  // namespace
}  // namespace logo
