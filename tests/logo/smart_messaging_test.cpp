// The Smart Messaging layouts byte for byte, written out here from the layouts themselves; the
// peers' agreement on the same messages is tests/cli/sms_peer_test.cpp.
#include "logo/smart_messaging.h"

#include <gtest/gtest.h>

#include <string>

#include "logo/picture_inversion.h"
#include "tests/support/test_pictures.h"

namespace logo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Joins byte pieces in order, so an expected message can be written as its parts.
Bytes Concat(std::initializer_list<Bytes> pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) {
    all.insert(all.end(), piece.begin(), piece.end());
  }
  return all;
}

// A picture whose every byte differs from its neighbours, so a shifted or cut copy shows.
LogoBitmap NumberedPicture() {
  // Byte i holds i*7+1 wrapped to a byte, so neighbours always differ by 7 modulo 256 and never
  // match: byte 0 is 1, byte 36 is 253, byte 37 wraps to 4.
  LogoBitmap picture;
  for (std::size_t i = 0; i < kPictureBytes; ++i) {
    picture.bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  }
  return picture;
}

Bytes BytesOf(const LogoBitmap& picture) {
  return Bytes(picture.bytes.begin(), picture.bytes.end());
}

// Parses the text into an operator code and takes the value out; only well-formed codes are passed
// here.
OperatorCode Code(const std::string& text) {
  return OperatorCode::FromText(text).value();
}

// The four bytes that open every bitmap payload, in the operator logo and the caller graphic
// alike.
const Bytes kBitmapHeader = {0x00, 0x48, 0x0E, 0x01};

TEST(SmartMessaging, SingleOperatorLogoIsOneMessageOf140BytesForPort5506) {
  const LogoBitmap picture = NumberedPicture();
  const std::vector<ShortMessage> messages =
      OperatorLogoMessages(picture, Code("901-70"), SmartMessageForm::kSingle, 0x55);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].header, (Bytes{0x06, 0x05, 0x04, 0x15, 0x82, 0x00, 0x00}));
  EXPECT_EQ(messages[0].user_data, Concat({{0x09, 0xF1, 0x07}, kBitmapHeader, BytesOf(picture)}));
  // 7 header bytes plus 3 + 4 + the picture make 140, which fixes the picture at 126 bytes.
  EXPECT_EQ(messages[0].header.size() + messages[0].user_data.size(), 140u);
  EXPECT_EQ(messages[0].data_coding, 0xF5);
}

TEST(SmartMessaging, ConcatenatedOperatorLogoIsThePayloadIn128And7BytesUnderOneReference) {
  const LogoBitmap picture = NumberedPicture();
  // Zero, a middle value and the top of the byte, so the reference must reach both headers
  // unchanged.
  for (const std::uint8_t reference : std::vector<std::uint8_t>{0x00, 0x2A, 0xFF}) {
    SCOPED_TRACE(static_cast<int>(reference));
    const std::vector<ShortMessage> messages =
        OperatorLogoMessages(picture, Code("310-260"), SmartMessageForm::kConcatenated, reference);
    ASSERT_EQ(messages.size(), 2u);
    for (std::uint8_t part = 1; part <= 2; ++part) {
      EXPECT_EQ(messages[part - 1].header, (Bytes{0x0B, 0x05, 0x04, 0x15, 0x82, 0x00, 0x00, 0x00,
                                                  0x03, reference, 0x02, part}));
      EXPECT_EQ(messages[part - 1].data_coding, 0xF5);
    }
    // The payload is 5 + 4 + 126 = 135 bytes, cut into a first part of 128 and the remaining 7.
    EXPECT_EQ(messages[0].user_data.size(), 128u);
    EXPECT_EQ(messages[1].user_data.size(), 7u);
    EXPECT_EQ(Concat({messages[0].user_data, messages[1].user_data}),
              Concat({{0x30, 0x13, 0x00, 0x62, 0x0A}, kBitmapHeader, BytesOf(picture)}));
  }
}

TEST(SmartMessaging, CallerGraphicIsOneMessageOf137BytesForPort5507) {
  // A patterned, an empty and an all-dark picture, so the payload must be the picture exactly as
  // given, a mostly dark one not inverted.
  for (const LogoBitmap& picture : {NumberedPicture(), LogoBitmap{}, logo_test::AllDarkPicture()}) {
    const ShortMessage message = CallerGraphicMessage(picture);
    EXPECT_EQ(message.header, (Bytes{0x06, 0x05, 0x04, 0x15, 0x83, 0x00, 0x00}));
    // 4 + 126 user-data bytes and the 7 header bytes make the 137 of the test's name.
    EXPECT_EQ(message.user_data, Concat({kBitmapHeader, BytesOf(picture)}));
    EXPECT_EQ(message.data_coding, 0xF5);
  }
  EXPECT_EQ(PortOf(SmartMessageKind::kOperatorLogo), 5506);
  EXPECT_EQ(PortOf(SmartMessageKind::kCallerGraphic), 5507);
}

TEST(PictureInversion, SwapsEveryPixelAndTellsAMostlyDarkPicture) {
  const LogoBitmap picture = NumberedPicture();
  const LogoBitmap inverted = InvertedPicture(picture);
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      // NumberedPicture has pixels both set and clear, so every single pixel must flip, and
      // inverting twice must give the original back.
      ASSERT_NE(inverted.PixelAt(row, column), picture.PixelAt(row, column))
          << row << "," << column;
    }
  }
  EXPECT_EQ(InvertedPicture(inverted), picture);

  // Half of the 1,008 pixels is not more than half.
  const LogoBitmap left_half =
      logo_test::PictureWhere([](int, int column) { return column < kPictureWidth / 2; });
  LogoBitmap one_more = left_half;
  one_more.SetPixel(0, kPictureWidth - 1);
  // Of the 1,008 pixels, left_half darkens 504, exactly half. one_more adds the pixel at column 71
  // of row 0 for 505, and its inversion has 503 dark, so it is not mostly dark.
  EXPECT_FALSE(IsMostlyDark(LogoBitmap{}));
  EXPECT_FALSE(IsMostlyDark(left_half));
  EXPECT_TRUE(IsMostlyDark(one_more));
  EXPECT_TRUE(IsMostlyDark(logo_test::AllDarkPicture()));
  EXPECT_FALSE(IsMostlyDark(InvertedPicture(one_more)));
}

}  // namespace
}  // namespace logo
