// Nokia files written by software we did not write: gammu (from a one-bit BMP that
// ImageMagick makes) and netpbm's pbmtonokia (from a PBM). Each must import to exactly the
// picture it was made from. scripts/setup installs the three tools, so a missing one is a
// failure of the set-up, reported as such, never a skipped test.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/graphic_file.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"

namespace logo {
namespace {

using logo_test::RunCommand;
using logo_test::ScratchFolder;
using logo_test::ShellQuote;

// Asymmetric in both directions: a heavier left edge, a diagonal from the top right and a
// sloping stripe, so a mirrored, flipped, inverted or shifted read gives another picture.
bool IsDark(int row, int column) {
  return column < row / 2 || column == 71 - 3 * row || (column + 2 * row) % 11 == 4;
}

LogoBitmap ThePicture() {
  LogoBitmap picture;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      if (IsDark(row, column)) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

// Plain PBM: 1 is black, which every peer here writes as a dark ('1') pixel.
std::string ThePbm() {
  std::string pbm = "P1\n72 14\n";
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      pbm += IsDark(row, column) ? '1' : '0';
    }
    pbm += '\n';
  }
  return pbm;
}

bool ToolIsInstalled(const std::string& tool) {
  return RunCommand("command -v " + ShellQuote(tool) + " >/dev/null 2>&1") == 0;
}

std::string LogOf(const std::filesystem::path& log) {
  const logo_test::Bytes bytes = logo_test::ReadFile(log);
  return std::string(bytes.begin(), bytes.end());
}

class GraphicFilePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    struct Tool {
      const char* command;
      const char* package;
    };
    for (const Tool& tool :
         {Tool{"convert", "imagemagick"}, Tool{"gammu", "gammu"}, Tool{"pbmtonokia", "netpbm"}}) {
      ASSERT_TRUE(ToolIsInstalled(tool.command))
          << tool.command << " is missing: run scripts/setup, which installs the Debian package "
          << tool.package;
    }
    logo_test::WriteFile(dir_ / "in.pbm", ThePbm());
  }

  // Runs command in the test's folder; its output goes to a log shown when it fails.
  void Run(const std::string& command) {
    const std::filesystem::path log = dir_ / "log.txt";
    // The parentheses keep a redirection inside command its own.
    const int status = RunCommand("cd " + ShellQuote(dir_.Path().string()) + " && (" + command +
                                  ") >" + ShellQuote(log.string()) + " 2>&1");
    ASSERT_EQ(status, 0) << command << " failed:\n" << LogOf(log);
  }

  // Imports file into a fresh store and checks the picture, the name and what the peer wrote.
  void ExpectImportsToThePicture(const std::string& file, const std::string& signature,
                                 std::size_t size, const std::string& name) {
    const std::filesystem::path path = dir_ / file;
    ASSERT_TRUE(std::filesystem::exists(path)) << file << " was not written";
    const logo_test::Bytes bytes = logo_test::ReadFile(path);
    ASSERT_GE(bytes.size(), 3u) << file;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), signature) << file;
    // Known sizes of these peers' files: they carry header fields we skip, and some carry
    // bytes after the pixels that the import must ignore.
    EXPECT_EQ(bytes.size(), size) << file;

    LogoStore store;
    logo_test::RecordingUserInterface ui;
    ASSERT_TRUE(ImportGraphicFile(path.string(), store, ui)) << file;
    EXPECT_EQ(store.current_picture, ThePicture()) << file;
    ASSERT_EQ(store.collection.Count(), 1) << file;
    EXPECT_EQ(store.collection.RecordAt(0)->picture, ThePicture()) << file;
    EXPECT_EQ(store.collection.RecordAt(0)->Name(), name) << file;
  }

  ScratchFolder dir_;
};

TEST_F(GraphicFilePeer, GammuOperatorLogoAndCallerGraphic) {
  // gammu reads a one-bit BMP (not XPM on this system) and writes black as dark. It warns
  // that it has no configuration file, which is harmless.
  Run("convert in.pbm -type bilevel BMP3:in.bmp");
  Run("gammu copybitmap in.bmp gammu-operator.nol OPERATOR");
  Run("gammu copybitmap in.bmp gammu-caller.ngg CALLER");
  ExpectImportsToThePicture("gammu-operator.nol", "NOL", 20 + 1008, "gammu-operator");
  ExpectImportsToThePicture("gammu-caller.ngg", "NGG", 16 + 1008, "gammu-caller");
}

TEST_F(GraphicFilePeer, PbmtonokiaOperatorLogoAndGroupGraphic) {
  // pbmtonokia writes eight more bytes after the pixels of both formats.
  Run("pbmtonokia -fmt NOL in.pbm >netpbm-operator.nol");
  Run("pbmtonokia -fmt NGG in.pbm >netpbm-group.ngg");
  ExpectImportsToThePicture("netpbm-operator.nol", "NOL", 20 + 1008 + 8, "netpbm-operator");
  ExpectImportsToThePicture("netpbm-group.ngg", "NGG", 16 + 1008 + 8, "netpbm-group");
}

}  // namespace
}  // namespace logo
