// Sheets read back by netpbm's pngtopam, a PNG reader we did not write: every picture must be
// found pixel for pixel where the layout puts it, on its field, with paper between the cells
// and a caption beneath each.
#include "sheet/sheet_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logo/logo_collection.h"
#include "tests/support/files.h"

namespace sheet {
namespace {

using logo_test::RunCommand;
using logo_test::ShellQuote;
using logo_test::ScratchFolder;

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kField{128, 255, 128};
constexpr Rgb kInk{32, 32, 32};

// A picture of its own for every index: a frame of bits from the index's number, so that
// pictures swapped, shifted or drawn from the wrong record all differ.
logo::LogoBitmap PictureNumber(int index) {
  logo::LogoBitmap picture;
  std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(index + 1);
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      state = state * 1103515245u + 12345u;
      if ((state >> 16) % 3 == 0) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

// A P6 image as pngtopam writes it.
struct Decoded {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<std::uint8_t> rgb;

  [[nodiscard]] Rgb At(std::int64_t x, std::int64_t y) const {
    const auto at = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

bool ReadPpm(const std::filesystem::path& path, Decoded& decoded) {
  const logo_test::Bytes bytes = logo_test::ReadFile(path);
  const std::string text(bytes.begin(), bytes.end());
  std::size_t at = 0;
  std::vector<std::int64_t> numbers;
  if (text.rfind("P6", 0) != 0) {
    return false;
  }
  at = 2;
  while (numbers.size() < 3) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
    }
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
      ++end;
    }
    if (end == at) {
      return false;
    }
    numbers.push_back(std::stoll(text.substr(at, end - at)));
    at = end;
  }
  ++at;  // the one blank after the maximum value
  decoded.width = numbers[0];
  decoded.height = numbers[1];
  if (numbers[2] != 255 ||
      bytes.size() - at != static_cast<std::size_t>(decoded.width * decoded.height * 3)) {
    return false;
  }
  decoded.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
  return true;
}

void ExpectSheetShows(int count, int scale, std::optional<int> columns) {
  SCOPED_TRACE(std::to_string(count) + " pictures at scale " + std::to_string(scale));
  logo::LogoCollection collection;
  for (int index = 0; index < count; ++index) {
    collection.AppendRecord("picture " + std::to_string(index), PictureNumber(index));
  }
  SheetLayout layout;
  std::string refusal;
  ASSERT_TRUE(LayOutSheet(count, scale, columns, layout, refusal)) << refusal;
  ScratchFolder folder;
  const std::filesystem::path png = folder / "sheet.png";
  ASSERT_TRUE(WriteSheet(collection, layout, png.string(), refusal)) << refusal;
  const std::filesystem::path ppm = folder / "sheet.ppm";
  ASSERT_EQ(RunCommand("pngtopam " + ShellQuote(png.string()) + " > " + ShellQuote(ppm.string())),
            0);
  Decoded sheet;
  ASSERT_TRUE(ReadPpm(ppm, sheet));
  ASSERT_EQ(sheet.width, layout.Width());
  ASSERT_EQ(sheet.height, layout.Height());

  const int margin = layout.Margin();
  for (int index = 0; index < count; ++index) {
    const Point field = layout.FieldOrigin(index);
    const logo::LogoBitmap expected = PictureNumber(index);
    int wrong = 0;
    for (int y = 0; y < layout.FieldHeight(); ++y) {
      for (int x = 0; x < layout.FieldWidth(); ++x) {
        const int row = (y - margin) / scale;
        const int column = (x - margin) / scale;
        const bool inside = y >= margin && x >= margin && row < logo::kPictureHeight &&
                            column < logo::kPictureWidth;
        const Rgb want = inside && expected.PixelAt(row, column) ? kInk : kField;
        wrong += sheet.At(field.x + x, field.y + y) == want ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0) << "picture " << index;
    // Paper just left of and above every field: the gutter.
    EXPECT_EQ(sheet.At(field.x - 1, field.y), kPaper) << "picture " << index;
    EXPECT_EQ(sheet.At(field.x, field.y - 1), kPaper) << "picture " << index;
    // The caption band holds ink somewhere: the index and name were written.
    int inked = 0;
    for (int y = layout.FieldHeight(); y < layout.CellHeight(); ++y) {
      for (int x = 0; x < layout.FieldWidth(); ++x) {
        inked += sheet.At(field.x + x, field.y + y) == kPaper ? 0 : 1;
      }
    }
    EXPECT_GT(inked, 20) << "caption of picture " << index;
  }
  // Beside the last picture of an unfilled grid row, nothing but paper.
  if (count % layout.columns != 0) {
    const Point after = layout.FieldOrigin(count);
    for (int y = 0; y < layout.CellHeight(); ++y) {
      ASSERT_EQ(sheet.At(after.x + layout.FieldWidth() / 2, after.y + y), kPaper);
    }
  }
}

TEST(SheetWriterPeer, PicturesArePixelExactWhereTheLayoutPutsThem) {
  ExpectSheetShows(1, kDefaultScale, std::nullopt);
  ExpectSheetShows(7, kDefaultScale, std::nullopt);
  ExpectSheetShows(7, 1, 3);
  ExpectSheetShows(100, kDefaultScale, std::nullopt);
  ExpectSheetShows(100, 4, 9);
}

}  // namespace
}  // namespace sheet
