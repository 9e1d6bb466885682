// Picture files made by independent tools from a pattern the test knows, each read to exactly
// that pattern or refused with exactly its message.
#include "images/picture_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "logo/messages.h"
#include "tests/images/picture_sources.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/test_pictures.h"

namespace logo {
namespace {

using images::ReadPictureFile;

using logo_test::AllDarkPicture;
using logo_test::kBlack;
using logo_test::kPhoneGreen;
using logo_test::kWhite;
using logo_test::Painting;
using logo_test::PatternPainting;
using logo_test::PatternPicture;
using logo_test::Rgba;
using logo_test::ScratchFolder;

Painting Filled(Rgba colour, int width = kPictureWidth, int height = kPictureHeight) {
  return {width, height, [=](int, int) { return colour; }};
}

// The pattern in the centred window of a 90 x 24 frame, as old phone tools save it.
Painting Framed(int width = 90, int height = 24) {
  return PatternPainting(kBlack, kWhite, width, height, (height - 14) / 2, (width - 72) / 2);
}

Painting WithDarkPixelAt(Painting painting, int dark_row, int dark_column) {
  auto inner = painting.colour;
  painting.colour = [=](int row, int column) {
    return row == dark_row && column == dark_column ? kBlack : inner(row, column);
  };
  return painting;
}

// Near-black palette entries, as logos drawn in a paint program often have.
Painting NearBlackOnGreen() {
  return {kPictureWidth, kPictureHeight, [](int row, int column) {
            const Rgba near_black[] = {{0, 0, 0}, {0x20, 0x18, 0x10}, {0x40, 0x30, 0x38}};
            return logo_test::PatternIsDark(row, column) ? near_black[(row + column) % 3]
                                                         : kPhoneGreen;
          }};
}

// The threshold at its edges: luminance 127 of 255 is dark and 128 background; alpha 128 is
// opaque and 127 transparent (transparent black is background).
Painting ThresholdEdges() {
  return {kPictureWidth, kPictureHeight, [](int row, int column) {
            const bool dark = logo_test::PatternIsDark(row, column);
            if (column % 2 == 0) {
              return dark ? Rgba{0x7F, 0x7F, 0x7F} : Rgba{0x80, 0x80, 0x80};
            }
            return dark ? Rgba{0, 0, 0, 128} : Rgba{0, 0, 0, 127};
          }};
}

struct Case {
  const char* what;
  Painting painting;
  bool with_alpha;
  const char* file_name;
  const char* command;  // {in}: the painting as PPM or PAM; {out}: the file read
  std::optional<LogoBitmap> picture;
  std::string message;  // when no picture
};

std::string SizeMessage(const char* file_name, int width, int height) {
  return messages::PictureSizeRefused(file_name, width, height);
}

// A reading as the window tells it: the picture, or the text of its failure.
struct Told {
  std::optional<LogoBitmap> picture;
  std::string failure;
};
Told AsTold(const std::filesystem::path& path) {
  const PictureReading reading = ReadPictureFile(path.string());
  if (reading.outcome.Imported()) {
    return {reading.picture, ""};
  }
  return {std::nullopt, ImportFailureText(reading.outcome, path.string())};
}

TEST(ReadPictureFile, FilesWrittenByTheToolsReadAsTheirPattern) {
  const Painting pattern = PatternPainting(kBlack, kPhoneGreen);
  const Painting enlarged = PatternPainting(kBlack, kWhite, 288, 56, 0, 0, 4);
  const std::vector<Case> cases = {
      {"GIF, black on the phone green", pattern, false, "green.gif", "convert {in} {out}",
       PatternPicture(), ""},
      {"PNG, black on white", PatternPainting(kBlack, kWhite), false, "white.png",
       "pnmtopng {in} > {out}", PatternPicture(), ""},
      {"GIF, white on black: the black pixels are the dark ones", PatternPainting(kWhite, kBlack),
       false, "inverse.gif", "convert {in} {out}", logo_test::InvertedPatternPicture(), ""},
      {"GIF with near-black palette entries", NearBlackOnGreen(), false, "near.gif",
       "convert {in} {out}", PatternPicture(), ""},
      {"PNG at the edges of the luminance and alpha thresholds", ThresholdEdges(), true,
       "edges.png", "convert {in} {out}", PatternPicture(), ""},
      {"BMP of 1 bit in a 90 x 24 frame", Framed(), false, "frame1.bmp",
       "ppmtobmp -bpp=1 {in} > {out}", PatternPicture(), ""},
      {"BMP of 8 bits", pattern, false, "eight.bmp", "ppmtobmp -bpp=8 {in} > {out}",
       PatternPicture(), ""},
      {"BMP of 24 bits", pattern, false, "deep.bmp", "ppmtobmp -bpp=24 {in} > {out}",
       PatternPicture(), ""},
      {"BMP of 8 bits, run-length compressed", pattern, false, "runs.bmp",
       "convert {in} -type palette -compress RLE bmp3:{out}", PatternPicture(), ""},
      {"BMP of 1 bit cut short in its rows", pattern, false, "cut.bmp",
       "ppmtobmp -bpp=1 {in} | head -c 200 > {out}", std::nullopt,
       std::string(messages::kNoValidPixFile)},
      {"BMP of 24 bits missing its last byte", pattern, false, "cut24.bmp",
       "ppmtobmp -bpp=24 {in} | head -c -1 > {out}", std::nullopt,
       std::string(messages::kNoValidPixFile)},
      {"PBM, raw", pattern, false, "raw.pbm", "ppmtopgm {in} | pgmtopbm -threshold > {out}",
       PatternPicture(), ""},
      {"PBM, plain", pattern, false, "plain.pbm", "convert {in} -compress none pbm:{out}",
       PatternPicture(), ""},
      {"PGM", ThresholdEdges(), true, "grey.pgm", "convert {in} -background white -flatten {out}",
       PatternPicture(), ""},
      {"PPM", pattern, false, "colour.ppm", "cp {in} {out}", PatternPicture(), ""},
      {"XBM", pattern, false, "bits.xbm", "ppmtopgm {in} | pgmtopbm -threshold | pbmtoxbm > {out}",
       PatternPicture(), ""},
      {"all dark", Filled(kBlack), false, "dark.gif", "convert {in} {out}", AllDarkPicture(), ""},
      {"all background", Filled(kPhoneGreen), false, "blank.png", "convert {in} {out}",
       LogoBitmap{}, ""},
      {"73 x 14 with a blank last column: its window", Framed(73, 14), false, "wide.png",
       "convert {in} {out}", PatternPicture(), ""},
      {"a 4x enlargement", enlarged, false, "big4.png", "convert {in} {out}", PatternPicture(), ""},
      {"a 90 x 24 frame with one dark pixel in its margin", WithDarkPixelAt(Framed(), 23, 0), false,
       "frame.bmp", "ppmtobmp -bpp=1 {in} > {out}", std::nullopt, SizeMessage("frame.bmp", 90, 24)},
      {"73 x 14 with a dark pixel in its last column", WithDarkPixelAt(Framed(73, 14), 7, 72),
       false, "wider.png", "convert {in} {out}", std::nullopt, SizeMessage("wider.png", 73, 14)},
      {"72 x 13", Filled(kWhite, 72, 13), false, "short.gif", "convert {in} {out}", std::nullopt,
       SizeMessage("short.gif", 72, 13)},
      {"1 x 1", Filled(kBlack, 1, 1), false, "dot.png", "convert {in} {out}", std::nullopt,
       SizeMessage("dot.png", 1, 1)},
      {"a 4x enlargement with one block mixed", WithDarkPixelAt(enlarged, 1, 17), false,
       "mixed.png", "convert {in} {out}", std::nullopt, SizeMessage("mixed.png", 288, 56)},
      {"a TGA: no signature, so no reader is asked", pattern, false, "logo.tga",
       "convert {in} tga:{out}", std::nullopt, std::string(messages::kNoValidPixFile)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const auto source = dir / (c.with_alpha ? "source.pam" : "source.ppm");
    logo_test::WritePainting(source, c.painting, c.with_alpha);
    ASSERT_TRUE(logo_test::RunTool(c.command, source, dir / c.file_name));

    const Told reading = AsTold(dir / c.file_name);
    EXPECT_EQ(reading.picture, c.picture);
    EXPECT_EQ(reading.failure, c.message);
  }
}

TEST(ReadPictureFile, AnAnimatedGifGivesItsFirstFrame) {
  ScratchFolder dir;
  logo_test::WritePainting(dir / "first.ppm", PatternPainting(kBlack, kPhoneGreen));
  logo_test::WritePainting(dir / "second.ppm", PatternPainting(kPhoneGreen, kBlack));
  ASSERT_EQ(logo_test::RunCommand("convert -delay 20 " +
                                  logo_test::ShellQuote((dir / "first.ppm").string()) + " " +
                                  logo_test::ShellQuote((dir / "second.ppm").string()) + " " +
                                  logo_test::ShellQuote((dir / "moving.gif").string())),
            0);
  EXPECT_EQ(AsTold(dir / "moving.gif").picture, PatternPicture());
}

// A PNG whose text chunk claims 1.9 GB and holds 20 bytes, as a damaged download may: refused
// as damaged without libpng setting that much memory aside (which it would do before reading
// the chunk, and fill on reading it).
TEST(ReadPictureFile, AChunkClaimingMoreThanTheFileHoldsCostsNoMemory) {
  ScratchFolder dir;
  logo_test::WritePainting(dir / "source.ppm", PatternPainting(kBlack, kPhoneGreen));
  ASSERT_TRUE(logo_test::RunTool("convert {in} {out}", dir / "source.ppm", dir / "good.png"));
  logo_test::Bytes png = logo_test::ReadFile(dir / "good.png");
  constexpr std::size_t kEndChunkBytes = 12;
  ASSERT_GT(png.size(), kEndChunkBytes);
  logo_test::Bytes lying_chunk;
  logo_test::AppendBigEndian(lying_chunk, 0x7464'6174, 4);
  lying_chunk.insert(lying_chunk.end(), {'t', 'E', 'X', 't'});
  lying_chunk.insert(lying_chunk.end(), 24, 'a');
  png.insert(png.end() - kEndChunkBytes, lying_chunk.begin(), lying_chunk.end());
  logo_test::WriteFile(dir / "damaged.png", png);

  rusage before{};
  ASSERT_EQ(::getrusage(RUSAGE_SELF, &before), 0);
  const Told reading = AsTold(dir / "damaged.png");
  rusage after{};
  ASSERT_EQ(::getrusage(RUSAGE_SELF, &after), 0);
  EXPECT_EQ(reading.picture, std::nullopt);
  EXPECT_EQ(reading.failure, messages::kNoValidPixFile);
  constexpr long kKilobytesIn64Megabytes = 64 * 1024;
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, kKilobytesIn64Megabytes)
      << "the peak memory in use grew by " << (after.ru_maxrss - before.ru_maxrss) << " kB";
}

// A run-length BMP whose runs end early, as the format allows: the pixels no run draws are
// colour 0 of its colour table (here white), not whatever memory held. 72 x 14, 8 bits, two
// colours; the bottom row is one run of colour 1 (black), then the end of the picture.
TEST(ReadPictureFile, PixelsARunLengthBmpSkipsAreItsFirstColour) {
  logo_test::Bytes bmp = {'B', 'M'};
  const auto le32 = [&bmp](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      bmp.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  };
  const auto le16 = [&bmp](std::uint16_t value) {
    bmp.push_back(static_cast<std::uint8_t>(value));
    bmp.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  const std::uint32_t rows_at = 14 + 40 + 2 * 4;
  const logo_test::Bytes runs = {72, 1, 0, 1};  // 72 pixels of colour 1; the end of the picture
  le32(rows_at + static_cast<std::uint32_t>(runs.size()));
  le32(0);
  le32(rows_at);
  le32(40);
  le32(kPictureWidth);
  le32(kPictureHeight);
  le16(1);  // planes
  le16(8);  // bits per pixel
  le32(1);  // RLE8
  le32(static_cast<std::uint32_t>(runs.size()));
  le32(2835);
  le32(2835);
  le32(2);  // colours used
  le32(0);
  bmp.insert(bmp.end(), {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});  // white, black
  bmp.insert(bmp.end(), runs.begin(), runs.end());
  ASSERT_EQ(bmp.size(), rows_at + runs.size());
  ScratchFolder dir;
  logo_test::WriteFile(dir / "early.bmp", bmp);

  LogoBitmap bottom_row;
  for (int column = 0; column < kPictureWidth; ++column) {
    bottom_row.SetPixel(kPictureHeight - 1, column);
  }
  // Read more than once: memory that was never drawn would differ from read to read.
  for (int read = 0; read < 3; ++read) {
    const Told reading = AsTold(dir / "early.bmp");
    EXPECT_EQ(reading.picture, bottom_row);
    EXPECT_EQ(reading.failure, "");
  }
}

}  // namespace
}  // namespace logo
