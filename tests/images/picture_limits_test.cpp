// Files whose decoder would meet a side above 4,096 pixels, and damaged files that make Qt's
// readers complain: each read in a child process of its own, so that its peak memory can be
// told apart from the tests', and its standard error seen whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "images/picture_file.h"
#include "logo/messages.h"
#include "tests/images/picture_sources.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/picture_headers.h"

namespace images {
namespace {

using logo_test::Bytes;
using logo_test::ScratchFolder;

// What the parent recovers from a child's report: the picture or the failure text, how much the
// child's peak memory grew during the read, and everything the child wrote to standard error.
struct ChildReading {
  std::optional<logo::LogoBitmap> picture;
  std::string failure;
  // The child's ru_maxrss after the read less its ru_maxrss before it, so memory from before the
  // fork is not counted.
  long peak_growth_kilobytes = 0;
  std::string standard_error;
};

// Reads path with ReadPictureFile in a child process whose standard error goes to a file.
ChildReading ReadInChild(const std::filesystem::path& path) {
  // Made before the fork, so the parent and the child use the same report and stderr paths.
  const ScratchFolder dir;
  const std::filesystem::path report_path = dir / "report";
  const std::filesystem::path error_path = dir / "stderr";
  // Anything still buffered for standard error is written now, so the child's copy of the buffer
  // cannot later write it into the child's stderr file.
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child == 0) {
    // If the child cannot send its standard error to the file, it ends with status 2, and the
    // parent's check on the exit status reports that.
    const int error_fd = ::open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (error_fd < 0 || ::dup2(error_fd, STDERR_FILENO) < 0) {
      ::_exit(2);
    }
    // Measured in the child after the fork, so that only the read itself can raise the growth.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const logo::PictureReading reading = ReadPictureFile(path.string());
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // The report is 8 bytes of growth, most significant first, then a flag byte (1 when imported),
    // then either the bitmap's bytes or the failure text. For example, a refused file whose read
    // grew the peak by 1,024 kB gives 00 00 00 00 00 00 04 00, then 0, then the message.
    Bytes report;
    logo_test::AppendBigEndian(report,
                               static_cast<std::uint64_t>(after.ru_maxrss - before.ru_maxrss), 8);
    const bool imported = reading.outcome.Imported();
    report.push_back(imported ? 1 : 0);
    if (imported) {
      report.insert(report.end(), reading.picture.bytes.begin(), reading.picture.bytes.end());
    } else {
      const std::string failure = logo::ImportFailureText(reading.outcome, path.string());
      report.insert(report.end(), failure.begin(), failure.end());
    }
    // The child leaves through _exit, which does not destroy locals, so the ScratchFolder is not
    // removed while the parent still has to read from it.
    logo_test::WriteFile(report_path, report);
    ::_exit(0);
  }
  // A child that exits with any nonzero status, or is killed by a signal, fails the test here, but
  // the parent still tries to read the report.
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
  ChildReading result;
  const Bytes report = logo_test::ReadFile(report_path);
  // Fewer than 9 bytes means that even the growth and the flag are missing.
  if (report.size() < 9) {
    ADD_FAILURE() << "the child wrote no report";
    return result;
  }
  // Rebuilds the 8 bytes into one number, most significant byte first, the reverse of
  // AppendBigEndian.
  for (std::size_t i = 0; i < 8; ++i) {
    result.peak_growth_kilobytes = (result.peak_growth_kilobytes << 8) | report[i];
  }
  std::size_t at = 9;
  // When the flag is 1, exactly picture.bytes.size() bytes follow. Whatever comes after them is
  // read as failure text, which is empty when the file imports.
  if (report[8] == 1) {
    logo::LogoBitmap picture;
    std::copy_n(report.begin() + 9, picture.bytes.size(), picture.bytes.begin());
    result.picture = picture;
    at += picture.bytes.size();
  }
  result.failure.assign(report.begin() + static_cast<long>(at), report.end());
  const Bytes error = logo_test::ReadFile(error_path);
  result.standard_error.assign(error.begin(), error.end());
  return result;
}

// The most the child's peak memory may grow while reading any file in the size-limit cases.
constexpr long kKilobytesIn32Megabytes = 32 * 1024;

struct Case {
  const char* what;
  const char* file_name;
  Bytes file;
  std::optional<logo::LogoBitmap> picture;
  std::string failure;  // when no picture
};

std::string SizeMessage(const char* file_name, int width, int height) {
  return logo::messages::PictureSizeRefused(file_name, width, height);
}

// The header text as raw bytes, with no terminating zero.
Bytes Text(std::string_view text) {
  return {text.begin(), text.end()};
}

using logo_test::GifWithFrame;

TEST(PictureLimits, ASideTheDecoderWouldMeetAboveTheLimitIsRefusedBeforeDecoding) {
  using Frame = logo_test::GifFrame;
  // A comment extension of two sub-blocks before the frame, which the walk to it skips.
  const Bytes comment = {0x21, 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0};
  ScratchFolder dir;
  logo_test::WritePainting(dir / "source.ppm",
                           logo_test::PatternPainting(logo_test::kBlack, logo_test::kWhite));
  ASSERT_TRUE(logo_test::RunTool("convert {in} {out}", dir / "source.ppm", dir / "made.gif"));
  Bytes screenless_gif = logo_test::ReadFile(dir / "made.gif");
  // Bytes 6 to 9, just after the six-byte signature, hold the screen's width and height as two
  // little-endian 16-bit values, so zeroing them gives a 0 x 0 screen.
  std::fill_n(screenless_gif.begin() + 6, 4, 0);
  // The size refused is the far edge of the frame. For example, a 10 x 10 frame placed at 5,000
  // across and 4,000 down is refused as 5,010 x 4,010.
  const std::vector<Case> cases = {
      {"GIF: a 0 x 0 screen and a 5,790 x 5,790 frame", "zero.gif",
       GifWithFrame(0, 0, Frame{0, 0, 5790, 5790}), std::nullopt,
       SizeMessage("zero.gif", 5790, 5790)},
      {"GIF: a 0 x 0 screen and a small frame far from its corner", "far.gif",
       GifWithFrame(0, 0, Frame{5000, 4000, 10, 10}), std::nullopt,
       SizeMessage("far.gif", 5010, 4010)},
      {"GIF: a screen 0 wide and a wide frame after a comment", "wide.gif",
       GifWithFrame(0, 14, Frame{0, 0, 5000, 10}, comment), std::nullopt,
       SizeMessage("wide.gif", 5000, 14)},
      {"GIF: a 72 x 14 screen and a frame of 5,000 x 10", "inside.gif",
       GifWithFrame(72, 14, Frame{0, 0, 5000, 10}), std::nullopt,
       SizeMessage("inside.gif", 5000, 10)},
      {"GIF: a screen of 5,000 x 14", "screen.gif", GifWithFrame(5000, 14, Frame{0, 0, 72, 14}),
       std::nullopt, SizeMessage("screen.gif", 5000, 14)},
      {"PNG: an IHDR of 4,097 x 14", "wide.png", logo_test::PngHeaderOnly(4097, 14), std::nullopt,
       SizeMessage("wide.png", 4097, 14)},
      {"BMP: an info header of 14 x 70,000", "tall.bmp", logo_test::BmpHeaderOnly(14, 70000),
       std::nullopt, SizeMessage("tall.bmp", 14, 70000)},
      {"PBM: 5,000 x 14", "wide.pbm", Text("P4\n5000 14\n"), std::nullopt,
       SizeMessage("wide.pbm", 5000, 14)},
      {"PGM: 14 x 5,000", "tall.pgm", Text("P5\n14 5000\n255\n"), std::nullopt,
       SizeMessage("tall.pgm", 14, 5000)},
      {"PPM: 5,000 x 5,000", "big.ppm", Text("P6 5000 5000 255\n"), std::nullopt,
       SizeMessage("big.ppm", 5000, 5000)},
      {"XBM: 5,000 x 14", "wide.xbm",
       Text("#define w_width 5000\n#define w_height 14\nstatic char w_bits[] = {\n"), std::nullopt,
       SizeMessage("wide.xbm", 5000, 14)},
      {"WBMP: 4,097 x 2 with all its rows", "wide.wbmp",
       [] {
         Bytes wbmp = {0, 0, 0x80 | 0x20, 0x01, 2};  // 4,097 as 0x20 0x01 in sevens; 2
         // Each row is padded to whole bytes, so 4,097 pixels take 513 bytes (ceil(4097 / 8)), and
         // two rows take 1,026.
         wbmp.resize(wbmp.size() + 2 * 513, 0xFF);
         return wbmp;
       }(),
       std::nullopt, SizeMessage("wide.wbmp", 4097, 2)},
      // Within the limit, what Qt's reader makes of it is read as before.
      {"GIF: ImageMagick's with its screen made 0 x 0: the frame's size", "frame.gif",
       screenless_gif, logo_test::PatternPicture(), ""},
      {"GIF: a 72 x 14 screen and a small frame outside it", "outside.gif",
       GifWithFrame(72, 14, Frame{5000, 5000, 10, 10}), logo::LogoBitmap{}, ""},
  };
  // Each case writes a file under its own name and reads it in a fresh child, so the memory
  // measured belongs to that one read.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logo_test::WriteFile(dir / c.file_name, c.file);
    const ChildReading reading = ReadInChild(dir / c.file_name);
    EXPECT_EQ(reading.picture, c.picture);
    EXPECT_EQ(reading.failure, c.failure);
    // A file refused from its header alone should never cost anything near the memory its stated
    // size would need.
    EXPECT_LT(reading.peak_growth_kilobytes, kKilobytesIn32Megabytes)
        << "the peak memory in use grew by " << reading.peak_growth_kilobytes << " kB";
    // Standard error must stay empty whether the file is refused or read.
    EXPECT_EQ(reading.standard_error, "");
  }
}

// libpng reports a damaged chunk through Qt's messages, which would reach standard error
// beside the program's own words, or alone, on a picture that reads.
TEST(PictureLimits, QtsOwnComplaintsNeverReachStandardError) {
  ScratchFolder dir;
  logo_test::WritePainting(dir / "source.ppm",
                           logo_test::PatternPainting(logo_test::kBlack, logo_test::kWhite));
  ASSERT_TRUE(logo_test::RunTool("pnmtopng {in} > {out}", dir / "source.ppm", dir / "good.png"));
  const Bytes good = logo_test::ReadFile(dir / "good.png");
  const std::string no_valid(logo::messages::kNoValidPixFile);
  // A wrong CRC on a text chunk only draws a warning, while a wrong CRC on IHDR or IDAT makes the
  // file invalid. In all three cases standard error must stay empty.
  const struct {
    const char* what;
    Bytes file;
    std::optional<logo::LogoBitmap> picture;
    std::string failure;
  } cases[] = {
      {"a comment's CRC wrong: libpng warns, and the picture reads",
       logo_test::WithPngChunkBeforeTheEnd(good, "tEXt", std::string_view("Comment\0hi", 10), true),
       logo_test::PatternPicture(), ""},
      {"the image data's CRC wrong", logo_test::WithPngCrcBroken(good, "IDAT"), std::nullopt,
       no_valid},
      {"the header's CRC wrong", logo_test::WithPngCrcBroken(good, "IHDR"), std::nullopt, no_valid},
  };
  // Each case overwrites the same damaged.png before its child reads it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logo_test::WriteFile(dir / "damaged.png", c.file);
    const ChildReading reading = ReadInChild(dir / "damaged.png");
    EXPECT_EQ(reading.picture, c.picture);
    EXPECT_EQ(reading.failure, c.failure);
    // Only the program's own failure text may come back, and it arrives through the report, so any
    // complaint from Qt or libpng would show up here as non-empty output.
    EXPECT_EQ(reading.standard_error, "");
  }
}

}  // namespace
}  // namespace images
