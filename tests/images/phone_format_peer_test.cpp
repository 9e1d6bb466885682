// NLM, OTB and WBMP files written by the peers (gammu, ImageMagick, netpbm) from a pattern the
// test knows, imported through the one entry point: each to exactly its pattern, or refused
// with exactly its message and nothing changed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "images/import_picture_file.h"
#include "logo/messages.h"
#include "tests/images/picture_sources.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/test_pictures.h"

namespace logo {
namespace {

using images::ImportPictureFile;

using logo_test::AllDarkPicture;
using logo_test::kBlack;
using logo_test::kWhite;
using logo_test::Painting;
using logo_test::PatternPainting;
using logo_test::PatternPicture;
using logo_test::ScratchFolder;

// gammu reads a one-bit BMP; {out}.bmp is a scratch file beside the NLM it writes.
std::string GammuNlm(const std::string& type) {
  return "convert {in} -type bilevel BMP3:{out}.bmp && gammu copybitmap {out}.bmp {out} " + type +
         " >/dev/null 2>&1";
}
constexpr char kImageMagickOtb[] = "convert {in} otb:{out}";
constexpr char kNetpbmWbmp[] = "ppmtopgm {in} | pgmtopbm -threshold | pbmtowbmp > {out}";
// gammu writes WBMP with its bits inverted (a set bit dark), against the standard.
constexpr char kGammuWbmp[] =
    "convert {in} -type bilevel BMP3:{out}.bmp && gammu copybitmap {out}.bmp {out} >/dev/null "
    "2>&1";
// The tool's file, one byte short.
std::string CutShort(const std::string& command) {
  return command + " && truncate -s -1 {out}";
}

Painting Filled(logo_test::Rgba colour) {
  return {kPictureWidth, kPictureHeight, [=](int, int) { return colour; }};
}

// An 84 x 48 startup logo with the pattern in its centred window, and one with a dark pixel
// in its top left corner too.
Painting Startup(bool dark_outside) {
  const Painting centred = PatternPainting(kBlack, kWhite, 84, 48, 17, 6);
  return {84, 48, [=](int row, int column) {
            return dark_outside && row == 0 && column == 0 ? kBlack : centred.colour(row, column);
          }};
}

struct Case {
  const char* what;
  Painting painting;
  std::string command;
  const char* file_name;
  std::optional<LogoBitmap> picture;
  std::string message;  // when no picture
};

TEST(PhoneFormatPeer, FilesOfThePeersImportExactlyOrAreRefused) {
  const Painting pattern = PatternPainting(kBlack, kWhite);
  const std::string no_valid(messages::kNoValidPixFile);
  const std::vector<Case> cases = {
      {"gammu NLM, operator logo", pattern, GammuNlm("OPERATOR"), "operator.nlm", PatternPicture(),
       ""},
      {"gammu NLM, caller graphic", pattern, GammuNlm("CALLER"), "caller.nlm", PatternPicture(),
       ""},
      {"gammu NLM, picture", pattern, GammuNlm("PICTURE"), "picture.nlm", PatternPicture(), ""},
      {"gammu NLM, startup logo", pattern, GammuNlm("STARTUP"), "startup.nlm", PatternPicture(),
       ""},
      // (A one-colour BMP reads as blank in gammu, so its all-dark case is not made here.)
      {"gammu NLM, all background", Filled(kWhite), GammuNlm("OPERATOR"), "blank.nlm", LogoBitmap{},
       ""},
      {"ImageMagick OTB", pattern, kImageMagickOtb, "logo.otb", PatternPicture(), ""},
      {"ImageMagick OTB, all dark", Filled(kBlack), kImageMagickOtb, "dark.otb", AllDarkPicture(),
       ""},
      {"ImageMagick OTB, all background", Filled(kWhite), kImageMagickOtb, "blank.otb",
       LogoBitmap{}, ""},
      {"netpbm WBMP", pattern, kNetpbmWbmp, "logo.wbmp", PatternPicture(), ""},
      {"netpbm WBMP, all dark", Filled(kBlack), kNetpbmWbmp, "dark.wbmp", AllDarkPicture(), ""},
      {"netpbm WBMP, all background", Filled(kWhite), kNetpbmWbmp, "blank.wbmp", LogoBitmap{}, ""},
      {"gammu WBMP, read as the standard reads it: inverted", pattern, kGammuWbmp, "gammu.wbmp",
       logo_test::InvertedPatternPicture(), ""},
      {"84 x 48 NLM blank outside its centre", Startup(false), GammuNlm("STARTUP"), "big.nlm",
       PatternPicture(), ""},
      {"84 x 48 OTB blank outside its centre", Startup(false), kImageMagickOtb, "big.otb",
       PatternPicture(), ""},
      {"84 x 48 WBMP blank outside its centre", Startup(false), kNetpbmWbmp, "big.wbmp",
       PatternPicture(), ""},
      {"84 x 48 NLM drawn outside its centre", Startup(true), GammuNlm("STARTUP"), "wide.nlm",
       std::nullopt, messages::PictureSizeRefused("wide.nlm", 84, 48)},
      {"84 x 48 OTB drawn outside its centre", Startup(true), kImageMagickOtb, "wide.otb",
       std::nullopt, messages::PictureSizeRefused("wide.otb", 84, 48)},
      {"84 x 48 WBMP drawn outside its centre", Startup(true), kNetpbmWbmp, "wide.wbmp",
       std::nullopt, messages::PictureSizeRefused("wide.wbmp", 84, 48)},
      {"NLM one byte short", pattern, CutShort(GammuNlm("OPERATOR")), "short.nlm", std::nullopt,
       no_valid},
      {"OTB one byte short", pattern, CutShort(kImageMagickOtb), "short.otb", std::nullopt,
       no_valid},
      {"WBMP one byte short", pattern, CutShort(kNetpbmWbmp), "short.wbmp", std::nullopt, no_valid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    logo_test::WritePainting(dir / "source.ppm", c.painting);
    ASSERT_TRUE(logo_test::RunTool(c.command, dir / "source.ppm", dir / c.file_name));

    LogoStore store;
    store.collection.AppendRecord("earlier", AllDarkPicture());
    store.current_picture = AllDarkPicture();
    logo_test::RecordingUserInterface ui;
    const std::string path = (dir / c.file_name).string();
    const bool imported = TellImportOutcome(ImportPictureFile(path, store, ui), path, ui);
    EXPECT_EQ(imported, c.picture.has_value());
    if (c.picture) {
      EXPECT_EQ(store.current_picture, *c.picture);
      ASSERT_EQ(store.collection.Count(), 2);
      EXPECT_EQ(store.collection.RecordAt(1)->picture, *c.picture);
    } else {
      EXPECT_EQ(ui.calls, std::vector<std::string>{"ShowMessage " + c.message});
      EXPECT_EQ(store.collection.Count(), 1);
      EXPECT_EQ(store.current_picture, AllDarkPicture());
    }
  }
}

}  // namespace
}  // namespace logo
