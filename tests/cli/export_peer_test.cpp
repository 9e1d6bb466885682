// What export writes, read back by software we did not write: gammu for the Nokia files and
// NLM, ImageMagick for OTB and WBMP, netpbm for WBMP, PNG, BMP and PBM. Each must give the
// picture's pixels exactly, in the colours asked for. scripts/setup installs the peers, so a
// missing one is a failure of the set-up, never a skipped test.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

// Colours are packed as 0xRRGGBB, the same packing PixelsOf builds, so expected and read-back
// pixels compare as plain integers.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Each test exports picture 2 through the CLI, has an outside tool turn the file into netpbm, then
// compares PixelsOf with Pattern; SetUp must pass first, since a missing tool stops the test
// there.
class ExportPeers : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    for (const char* tool :
         {"gammu", "convert", "pnmtoplainpnm", "wbmptopbm", "bmptopnm", "pngtopnm"}) {
      // `command -v` exits 0 only when the tool is found on PATH.
      ASSERT_EQ(RunCommand(std::string("command -v ") + tool + " >/dev/null"), 0)
          << tool << " is missing: run scripts/setup";
    }
  }

  // Exports the pattern picture (index 2) to name, with extra options; the file's path.
  std::string Export(const std::string& name, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments = {"export", "{DB}", "2", "{DIR}/" + name};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const CliResult result = Run(arguments);
    // EXPECT rather than ASSERT, so the path is still returned; a failed export then also shows as
    // the peer's failure on the missing file.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    return (dir_ / name).string();
  }

  // Runs a shell command in the test's folder; false (with its output shown) when it fails.
  void Peer(const std::string& command) {
    // The peer's output goes to peer.log so that, on failure, its text is attached to the
    // assertion message.
    const std::string log = (dir_ / "peer.log").string();
    // The cd makes names such as back.bmp relative to the test folder; the parentheses send the
    // output of every part of an && chain to the log.
    const int status = RunCommand("cd " + ShellQuote(dir_.Path().string()) + " && (" + command +
                                  ") >" + ShellQuote(log) + " 2>&1");
    // ASSERT in a void helper returns from Peer only, so the calling test goes on and may read
    // files left from before.
    ASSERT_EQ(status, 0) << command << "\n" << TextOf(ReadFile(log));
  }

  // The colour of every pixel of a picture file netpbm reads (PBM, PGM or PPM), row by row.
  std::vector<std::uint32_t> PixelsOf(const std::string& netpbm_file) {
    // pnmtoplainpnm rewrites any netpbm file in its plain ASCII form: P1 for bitmaps, P2 for grey,
    // P3 for colour.
    Peer("pnmtoplainpnm " + ShellQuote(netpbm_file) + " > plain.pnm");
    std::istringstream in(TextOf(ReadFile(dir_ / "plain.pnm")));
    std::string magic;
    int width = 0;
    int height = 0;
    // P1 has no maxval field, so 1 stands until a P2 or P3 header supplies one.
    int maxval = 1;
    in >> magic >> width >> height;
    if (magic != "P1") {
      in >> maxval;
    }
    EXPECT_EQ(width, logo::kPictureWidth);
    EXPECT_EQ(height, logo::kPictureHeight);
    std::vector<std::uint32_t> pixels;
    // Stopping when the stream fails leaves a short vector for a short file, so the comparison
    // with Pattern fails instead of reading zeros.
    for (int i = 0; i < width * height && in; ++i) {
      int r = 0;
      int g = 0;
      int b = 0;
      if (magic == "P1") {
        // Reading single chars skips whitespace and also splits P1 digits written without spaces,
        // such as "0110".
        char bit = 0;
        in >> bit;
        pixels.push_back(bit == '1' ? kBlack : kWhite);
        continue;
      }
      in >> r;
      // A grey value from P2 fills all three channels.
      g = b = r;
      if (magic == "P3") {
        in >> g >> b;
      }
      // Scales to 0..255: with maxval 1 a value of 1 becomes 255; with maxval 255 values stay as
      // they are.
      const auto scaled = [maxval](int v) { return static_cast<std::uint32_t>(v * 255 / maxval); };
      pixels.push_back(scaled(r) << 16 | scaled(g) << 8 | scaled(b));
    }
    return pixels;
  }

  // Row by row, the same order PixelsOf reads, so the two vectors line up pixel for pixel.
  static std::vector<std::uint32_t> Pattern(std::uint32_t dark, std::uint32_t background) {
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < logo::kPictureHeight; ++row) {
      for (int column = 0; column < logo::kPictureWidth; ++column) {
        pixels.push_back(PatternIsDark(row, column) ? dark : background);
      }
    }
    return pixels;
  }
};

TEST_F(ExportPeers, GammuReadsNokiaFilesAndNlmOfEveryType) {
  struct Case {
    std::string name;
    std::vector<std::string> options;
  };
  for (const Case& file : {Case{"logo.nol", {}}, Case{"logo.NGG", {}}, Case{"logo.nlm", {}},
                           Case{"caller.nlm", {"--nlm-type", "caller"}},
                           Case{"startup.nlm", {"--nlm-type", "startup"}},
                           Case{"picture.nlm", {"--nlm-type", "picture"}}}) {
    SCOPED_TRACE(file.name);
    Export(file.name, file.options);
    // Removed first so that a back.bmp from the previous case cannot pass when gammu writes
    // nothing.
    std::filesystem::remove(dir_ / "back.bmp");
    Peer("gammu copybitmap " + ShellQuote(file.name) + " back.bmp && bmptopnm back.bmp > back.pnm");
    // gammu draws the background in its own green: a pixel is dark when it is black.
    std::vector<std::uint32_t> back = PixelsOf("back.pnm");
    // Any pixel that is not pure black, gammu's green included, counts as background.
    for (std::uint32_t& pixel : back) {
      pixel = pixel == kBlack ? kBlack : kWhite;
    }
    EXPECT_EQ(back, Pattern(kBlack, kWhite));
  }
}

TEST_F(ExportPeers, NlmDeclaresItsType) {
  struct Case {
    std::string type;
    std::uint8_t byte;
  };
  // No option and "operator" both expect type byte 0, so operator is the type written when none is
  // asked for.
  for (const Case& type : {Case{"", 0}, Case{"operator", 0}, Case{"caller", 1}, Case{"startup", 2},
                           Case{"picture", 3}}) {
    std::vector<std::string> options;
    if (!type.type.empty()) {
      options = {"--nlm-type", type.type};
    }
    // The name starts with the type, so each case writes its own file; the default case writes
    // "x.nlm".
    const Bytes nlm = ReadFile(Export(type.type + "x.nlm", options));
    ASSERT_EQ(nlm.size(), 136u);
    // The type byte sits at offset 5, after "NLM " and one more byte.
    EXPECT_EQ(Bytes(nlm.begin(), nlm.begin() + 10),
              (Bytes{'N', 'L', 'M', ' ', 1, type.byte, 0, 0x48, 0x0E, 1}))
        << type.type;
  }
}

TEST_F(ExportPeers, OperatorCodeIsWrittenAsGammuWritesItAndGammuKeepsIt) {
  struct Case {
    std::vector<std::string> options;
    Bytes code;
  };
  for (const Case& code : {Case{{"--network", "901-70"}, {0x85, 0x03, 0x46, 0x00}},
                           Case{{"--network", "262-42"}, {0x06, 0x01, 0x2A, 0x00}},
                           Case{{"--network", "310-150"}, {0x36, 0x01, 0x96, 0x00}},
                           Case{{}, {0x00, 0x00, 0x00, 0x00}}}) {
    // Both files are removed so that each case starts with no earlier logo.nol and no stale
    // back.nol to read.
    std::filesystem::remove(dir_ / "logo.nol");
    std::filesystem::remove(dir_ / "back.nol");
    const Bytes nol = ReadFile(Export("logo.nol", code.options));
    ASSERT_EQ(nol.size(), 1028u);
    // Bytes 6 to 9 carry the operator code; with no --network all four are zero.
    EXPECT_EQ(Bytes(nol.begin(), nol.begin() + 20), (Bytes{'N',
                                                           'O',
                                                           'L',
                                                           0,
                                                           1,
                                                           0,
                                                           code.code[0],
                                                           code.code[1],
                                                           code.code[2],
                                                           code.code[3],
                                                           0x48,
                                                           0,
                                                           0x0E,
                                                           0,
                                                           1,
                                                           0,
                                                           1,
                                                           0,
                                                           0,
                                                           0}));
    Peer("gammu copybitmap logo.nol back.nol OPERATOR");
    const Bytes back = ReadFile(dir_ / "back.nol");
    ASSERT_GE(back.size(), 10u);
    // gammu's own copy must hold the same four code bytes at the same offset.
    EXPECT_EQ(Bytes(back.begin() + 6, back.begin() + 10), code.code);
  }
}

TEST_F(ExportPeers, GroupAndCallerGraphicsShareOneLayout) {
  const Bytes ngg = ReadFile(Export("logo.ngg"));
  // Not const: its three-byte name is overwritten below.
  Bytes ncg = ReadFile(Export("logo.ncg"));
  ASSERT_EQ(ngg.size(), 1024u);
  EXPECT_EQ(Bytes(ncg.begin(), ncg.begin() + 3), logo_test::BytesOf("NCG"));
  // With "NCG" replaced by "NGG", the whole file must equal the group file, so the two formats
  // differ only in those three bytes.
  std::copy_n("NGG", 3, ncg.begin());
  EXPECT_EQ(ncg, ngg);
}

TEST_F(ExportPeers, ImageMagickAndNetpbmReadOtbAndWbmp) {
  Export("logo.otb");
  // The otb: prefix names the format for ImageMagick.
  Peer("convert otb:logo.otb otb.pbm");
  EXPECT_EQ(PixelsOf("otb.pbm"), Pattern(kBlack, kWhite));
  Export("logo.wbmp");
  // WBMP is read by two separate readers, and both must give the same pattern.
  Peer("wbmptopbm logo.wbmp > netpbm.pbm && convert wbmp:logo.wbmp magick.pbm");
  EXPECT_EQ(PixelsOf("netpbm.pbm"), Pattern(kBlack, kWhite));
  EXPECT_EQ(PixelsOf("magick.pbm"), Pattern(kBlack, kWhite));
}

TEST_F(ExportPeers, NetpbmReadsPngBmpAndPbmInTheirColours) {
  struct Case {
    std::string name;
    std::string reader;
    std::vector<std::string> options;
    std::uint32_t dark, background;
  };
  for (const Case& file :
       {Case{"logo.png", "pngtopnm", {}, kBlack, kWhite},
        Case{"green.PNG", "pngtopnm", {"--colors", "000000,66CC66"}, kBlack, 0x66CC66},
        Case{"logo.bmp", "bmptopnm", {}, kBlack, kWhite},
        Case{"green.bmp", "bmptopnm", {"--colors", "112233,66cc66"}, 0x112233, 0x66CC66},
        Case{"logo.pbm", "cat", {}, kBlack, kWhite}}) {
    SCOPED_TRACE(file.name);
    Export(file.name, file.options);
    Peer(file.reader + " " + ShellQuote(file.name) + " > back.pnm");
    EXPECT_EQ(PixelsOf("back.pnm"), Pattern(file.dark, file.background));
  }
  // logo.bmp is the file exported by the third case, with the default colours.
  const Bytes bmp = ReadFile(dir_ / "logo.bmp");
  ASSERT_GT(bmp.size(), 30u);
  // Offset 28 of a BMP is the bits-per-pixel field of its info header.
  EXPECT_EQ(bmp[28], 1) << "a BMP of one bit a pixel";
}

}  // namespace
}  // namespace cli_test
