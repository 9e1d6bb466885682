/*
 * Tests the import of Nokia picture files, the names it gives them and the reading of an operator
 * logo's network code. A Nokia file here is a three-byte signature, a header of 20 bytes for NOL
 * or 16 for NGG and NCG, then one character per pixel, where only '1' is dark. Each import test
 * starts from a Fixture whose store already holds a record and shows an all-dark picture. A
 * failure can then be seen to leave both untouched, and a success to append exactly one record.
 * The recording interface keeps the order of the notifications.
 */
#include "logo/graphic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/messages.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/store_watching_interface.h"
#include "tests/support/test_pictures.h"

namespace logo {
namespace {

using logo_test::AllDarkPicture;
using logo_test::RecordingUserInterface;
using logo_test::ScratchFolder;
using logo_test::StoreWatchingInterface;
using logo_test::WriteFile;

// One character for each pixel of the 72 by 14 picture, row after row: 72 * 14 = 1008.
constexpr std::size_t kPixelCharacters = 1008;

// An asymmetric pattern: a mirrored, flipped or shifted read gives another picture.
bool PatternIsDark(int row, int column) {
  // For example, (0, 0) is dark by the first two terms, (0, 71) and (1, 70) by the last, and (1,
  // 1) is background because 5 + 3 = 8 leaves 1 mod 7.
  return (row * 5 + column * 3) % 7 == 0 || (row == 0 && column < 3) || column == 71 - row;
}

LogoBitmap PatternPicture() {
  // Built from the same predicate as PatternCharacters, so the expected picture and the file's
  // characters describe one pattern.
  return logo_test::PictureWhere(PatternIsDark);
}

// The pattern as 1,008 pixel characters, dark as '1' and background as the given byte.
std::string PatternCharacters(char background = '0') {
  std::string characters;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      // Row-major order: pixel (row, column) is character row * 72 + column, the order in which
      // the import is expected to fill the picture.
      characters += PatternIsDark(row, column) ? '1' : background;
    }
  }
  return characters;
}

// A Nokia file: the signature, the rest of the header filled with '1' (so that a header that
// is not skipped exactly shows up as dark pixels), then the given pixel characters.
std::string NokiaFile(std::string_view signature, std::size_t header_bytes,
                      std::string_view pixels) {
  std::string file(signature);
  // Pads the three-byte signature with '1's up to header_bytes, e.g. "NOL" plus 17 '1's for a
  // 20-byte NOL header.
  file.resize(header_bytes, '1');
  return file + std::string(pixels);
}
std::string NolFile(std::string_view pixels) {
  return NokiaFile("NOL", 20, pixels);
}

std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

// A store that already holds a record and shows a picture, so a failure can be seen to
// leave both alone.
struct Fixture {
  // Each Fixture has its own folder, so cases in a loop never see each other's files.
  ScratchFolder dir;
  LogoStore store;
  RecordingUserInterface ui;

  Fixture() {
    LogoBitmap earlier;
    // Pixel (5, 5) lets ExpectUnchangedAfter tell this record's picture from a blank one.
    earlier.SetPixel(5, 5);
    store.collection.AppendRecord("earlier", earlier);
    store.current_picture = AllDarkPicture();
  }

  bool Import(std::string_view file_name, std::string_view contents) {
    // The file name given here becomes the imported record's name, so tests choose it to check
    // naming.
    WriteFile(dir / file_name, contents);
    return ImportGraphicFile((dir / file_name).string(), store, ui);
  }

  // Exactly the state the constructor made, and the one message shown.
  void ExpectUnchangedAfter(std::string_view message) const {
    // Exactly one call: a failed import must add no menu item and must not refresh the menu bar.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"ShowMessage " + std::string(message)});
    ASSERT_EQ(store.collection.Count(), 1);
    EXPECT_EQ(store.collection.RecordAt(0)->Name(), "earlier");
    EXPECT_TRUE(store.collection.RecordAt(0)->picture.PixelAt(5, 5));
    EXPECT_EQ(store.current_picture, AllDarkPicture());
  }

  [[nodiscard]] const LogoRecord& Last() const {
    // The fixture's own record guarantees Count() is at least 1. After one successful import, this
    // is the record at index 1.
    return *store.collection.RecordAt(store.collection.Count() - 1);
  }
};

TEST(ImportGraphicFile, EachSignatureSkipsItsHeaderAndReadsThePattern) {
  struct Case {
    std::string signature;
    std::size_t header_bytes;
  };
  LogoBitmap first_import;
  // NOL comes first, so first_import is set before the NGG and NCG cases compare against it.
  for (const Case& c : {Case{"NOL", 20}, Case{"NGG", 16}, Case{"NCG", 16}}) {
    Fixture f;
    // Bytes after the pixel area are ignored, '1's included.
    ASSERT_TRUE(f.Import(
        "logo.bin", NokiaFile(c.signature, c.header_bytes, PatternCharacters()) + "1111111111"))
        << c.signature;
    EXPECT_EQ(f.store.current_picture, PatternPicture()) << c.signature;
    EXPECT_EQ(f.Last().picture, PatternPicture()) << c.signature;
    EXPECT_EQ(f.Last().Name(), "logo") << c.signature;
    if (c.signature == "NOL") {
      first_import = f.store.current_picture;
    } else {
      EXPECT_EQ(f.store.current_picture, first_import)
          << c.signature << " and NOL with the same characters give the same picture";
    }
  }
}

TEST(ImportGraphicFile, RejectsOtherSignaturesAndChangesNothing) {
  // The signature is matched case by case and from byte 0: lower or mixed case, a near miss and a
  // shifted " NO" are all rejected, each padded to a full 20-byte header.
  for (const std::string signature : {"nol", "ngg", "ncg", "Nol", "NOK", " NO", "XYZ"}) {
    Fixture f;
    EXPECT_FALSE(f.Import("logo.nol", NokiaFile(signature, 20, PatternCharacters()))) << signature;
    f.ExpectUnchangedAfter(messages::kNoValidPixFile);
  }
  // Files too short to hold a signature count as not valid, not as files that could not be opened.
  for (const std::string contents : {"", "N", "NO"}) {
    Fixture f;
    EXPECT_FALSE(f.Import("short.nol", contents)) << contents.size() << " bytes";
    f.ExpectUnchangedAfter(messages::kNoValidPixFile);
  }
}

TEST(ImportGraphicFile, FilesThatCannotBeOpenedChangeNothing) {
  struct Case {
    std::string what;
    std::string path;
  };
  ScratchFolder dir;
  std::filesystem::create_directory(dir / "folder.nol");
  // A FIFO is no file to open either. This one already holds a whole valid file, written by
  // the test's own end, so that a reader that opens it imports at once instead of hanging.
  const std::string fifo = (dir / "fifo.nol").string();
  // Opening with O_RDWR keeps a writer on the FIFO, and O_NONBLOCK keeps the open from waiting for
  // another end.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int fifo_end = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fifo_end, 0);
  const std::string valid = NolFile(PatternCharacters());
  ASSERT_EQ(write(fifo_end, valid.data(), valid.size()), static_cast<ssize_t>(valid.size()));
  // Every case must give the could-not-open message, the FIFO included, even though its contents
  // would import.
  for (const Case& c : {Case{"a missing file", (dir / "missing.nol").string()},
                        Case{"a directory", (dir / "folder.nol").string()}, Case{"a FIFO", fifo},
                        Case{"a file under a missing folder", (dir / "no/logo.nol").string()},
                        Case{"an empty path", ""}}) {
    Fixture f;
    EXPECT_FALSE(ImportGraphicFile(c.path, f.store, f.ui)) << c.what;
    f.ExpectUnchangedAfter(messages::kCouldNotOpenFile);
  }
  // Closing only after the loop keeps the written bytes in the FIFO for every case.
  close(fifo_end);
}

TEST(ImportGraphicFile, NameComesFromTheFileName) {
  struct Case {
    std::string file_name, name, why;
  };
  // The name is cut at the first dot and kept to 30 characters. UTF-8 becomes Windows-1252, with
  // '?' for a character that has no single byte, and bytes that are not UTF-8 are kept as they
  // are.
  for (const Case& c : {
           Case{"home.net.nol", "home", "cut at the first dot"},
           Case{"mylogo", "mylogo", "no dot: taken whole"},
           Case{std::string(40, 'a'), std::string(30, 'a'), "40 characters, no dot: first 30"},
           Case{std::string(32, 'b') + ".nol", std::string(30, 'b'), "dot after 30: first 30"},
           Case{std::string(30, 'c') + ".nol", std::string(30, 'c'), "dot at 31st: 30 kept"},
           Case{".hidden", "", "a leading dot gives the empty name"},
           Case{"caf\xC3\xA9.nol", "caf\xE9", "UTF-8 e-acute becomes the Windows-1252 byte"},
           Case{"\xE2\x82\xAC.ngg", "\x80", "the euro sign is 0x80"},
           Case{"\xE6\x97\xA5x.nol", "?x", "no single-byte form becomes ?"},
           Case{"bad\xE9name.nol", "bad\xE9name", "not UTF-8: the bytes are kept"},
           Case{Repeat("\xC3\xA9", 40), std::string(30, '\xE9'),
                "converted before the cut: 30 characters, not 30 bytes"},
       }) {
    Fixture f;
    ASSERT_TRUE(f.Import(c.file_name, NolFile(PatternCharacters()))) << c.why;
    // A success shows no message: the new entry is added to the menu and the menu bar is
    // refreshed.
    EXPECT_EQ(f.ui.calls,
              (std::vector<std::string>{"AddPictureMenuItem " + c.name, "RefreshMenuBar"}))
        << c.why;
    // Two records, because the fixture's earlier record stays ahead of the new one.
    ASSERT_EQ(f.store.collection.Count(), 2) << c.why;
    EXPECT_EQ(f.Last().Name(), c.name) << c.why;
  }
}

TEST(PictureNameFromPath, UsesOnlyThePartAfterTheLastSlash) {
  struct Case {
    std::string path, name;
  };
  // Only '/' separates folders, so a backslash stays in the name. Dots in folder names are
  // ignored, and a trailing slash or an empty path gives the empty name.
  for (const Case& c : {Case{"/home/me/logos.v2/mylogo", "mylogo"}, Case{"a.b/c.d/e.f", "e"},
                        Case{"relative.nol", "relative"}, Case{"/logos/", ""}, Case{"", ""},
                        Case{"back\\slash.nol", "back\\slash"}}) {
    EXPECT_EQ(PictureNameFromPath(c.path), c.name) << c.path;
  }
}

TEST(ImportGraphicFile, EveryByteButOneIsBackground) {
  // 255 cases: every byte but '1', including '0', NUL and 0xFF, must read as background.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == '1') {
      continue;
    }
    Fixture f;
    ASSERT_TRUE(f.Import("logo.nol", NolFile(PatternCharacters(static_cast<char>(byte)))));
    EXPECT_EQ(f.store.current_picture, PatternPicture()) << "background byte " << byte;
  }
}

TEST(ImportGraphicFile, LineBreaksAreReadAsPixelsAndShiftTheRows) {
  struct Case {
    std::string line_end;
    int column_step;  // picture row r shows its dark pixel at column r * column_step
  };
  // Each of 14 text lines starts with one dark character. With a line end of n bytes, line r
  // starts at character 72r + n*r of the pixel area, which is picture row r, column n*r: the
  // vertical line of the text becomes a diagonal.
  for (const Case& c : {Case{"\n", 1}, Case{"\r\n", 2}}) {
    std::string pixels;
    for (int line = 0; line < kPictureHeight; ++line) {
      pixels += "1" + std::string(71, '0') + c.line_end;
    }
    Fixture f;
    ASSERT_TRUE(f.Import("lines.nol", NolFile(pixels)));
    LogoBitmap expected;
    for (int row = 0; row < kPictureHeight; ++row) {
      expected.SetPixel(row, row * c.column_step);
    }
    EXPECT_EQ(f.store.current_picture, expected) << c.line_end.size() << "-byte line end";
  }
}

TEST(ImportGraphicFile, FileThatEndsEarlyImportsWithBackgroundForTheRest) {
  struct Case {
    std::string why, contents;
    std::size_t pixels_present;
  };
  const std::string pattern = PatternCharacters();
  // A file that stops anywhere after the signature still imports. Pixels it lacks are background
  // rather than the fixture's all-dark picture. 500 is not a multiple of 8, so that file stops
  // partway through the eight pixels of one stored byte.
  for (const Case& c : {
           Case{"signature only", "NGG", 0},
           Case{"inside the header", "NOL\1\2\3", 0},
           Case{"header only", NolFile(""), 0},
           Case{"one pixel", NolFile(pattern.substr(0, 1)), 1},
           Case{"inside a picture byte", NolFile(pattern.substr(0, 500)), 500},
           Case{"one pixel short", NokiaFile("NCG", 16, pattern.substr(0, 1007)), 1007},
       }) {
    Fixture f;  // shows an all-dark picture before the import
    ASSERT_TRUE(f.Import("short.nol", c.contents)) << c.why;
    LogoBitmap expected;
    for (std::size_t i = 0; i < c.pixels_present; ++i) {
      if (pattern[i] == '1') {
        // Character i is row i / 72, column i % 72, e.g. i = 500 is row 6, column 68.
        expected.SetPixel(static_cast<int>(i) / kPictureWidth, static_cast<int>(i) % kPictureWidth);
      }
    }
    EXPECT_EQ(f.store.current_picture, expected) << c.why;
    EXPECT_EQ(f.Last().picture, expected) << c.why;
    EXPECT_EQ(f.Last().Name(), "short") << c.why;
  }
}

TEST(ImportGraphicFile, PictureThenMenuEntryThenMenuBarThenRecord) {
  ScratchFolder dir;
  WriteFile(dir / "home.net.nol", NolFile(PatternCharacters()));
  LogoStore store;
  // StoreWatchingInterface notes the record count and the shown picture at each notification,
  // which shows when the store changed relative to the calls.
  StoreWatchingInterface ui(store);
  ASSERT_TRUE(ImportGraphicFile((dir / "home.net.nol").string(), store, ui));
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"AddPictureMenuItem home", "RefreshMenuBar"}))
      << "no message and no repaint: the framework repaints after a successful open";
  // A count of 0 at both calls means the record is appended only after the menu item is added and
  // the menu bar refreshed.
  EXPECT_EQ(ui.counts_seen, (std::vector<std::int32_t>{0, 0}))
      << "the record is appended after both notifications";
  EXPECT_EQ(ui.pictures_seen, (std::vector<LogoBitmap>{PatternPicture(), PatternPicture()}))
      << "the picture is read before the notifications";
  ASSERT_EQ(store.collection.Count(), 1);
  EXPECT_EQ(store.collection.RecordAt(0)->Name(), "home");
}

TEST(ImportGraphicFile, OpeningTheSameFileAgainAddsAnotherRecord) {
  Fixture f;
  WriteFile(f.dir / "home.nol", NolFile(PatternCharacters()));
  WriteFile(f.dir / "other.ngg", NokiaFile("NGG", 16, std::string(kPixelCharacters, '0')));
  // Importing one file again is not deduplicated: each import appends a record and notifies again.
  // The all-'0' NGG gives a blank picture.
  for (const char* file : {"home.nol", "home.nol", "other.ngg", "home.nol"}) {
    ASSERT_TRUE(ImportGraphicFile((f.dir / file).string(), f.store, f.ui)) << file;
  }
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"AddPictureMenuItem home", "RefreshMenuBar",
                                                  "AddPictureMenuItem home", "RefreshMenuBar",
                                                  "AddPictureMenuItem other", "RefreshMenuBar",
                                                  "AddPictureMenuItem home", "RefreshMenuBar"}));
  std::vector<std::string> names;
  for (const LogoRecord& record : f.store.collection) {
    names.push_back(record.Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"earlier", "home", "home", "other", "home"}));
  EXPECT_EQ(f.store.collection.RecordAt(1)->picture, PatternPicture());
  EXPECT_EQ(f.store.collection.RecordAt(2)->picture, PatternPicture());
  EXPECT_TRUE(f.store.collection.RecordAt(3)->picture.IsBlank());
  EXPECT_EQ(f.store.current_picture, PatternPicture()) << "the last import is on display";
}

}  // namespace
}  // namespace logo

namespace logo {
namespace {

TEST(ReadOperatorLogoCode, IsTheTwoLittleEndianNumbersAfterTheVersionOfANolFile) {
  logo_test::ScratchFolder dir;
  struct Case {
    std::string name;
    std::string bytes;
    std::optional<NetworkCode> code;
  };
  // The explicit length keeps the embedded zero bytes, which a string built from a C string would
  // drop.
  const std::string version("\x00\x01\x00", 3);
  // After the signature and the three-byte version come two little-endian 16-bit numbers. For
  // example, 06 01 is 0x0106 = 262, 2A 00 is 42, 36 01 is 310 and 04 01 is 260. A trailing byte is
  // ignored, and {0, 0} is still a code. A truncated number, an NGG file or a lower-case signature
  // gives no code.
  for (const Case& c : {
           Case{"gammu.nol",
                "NOL" + version + std::string("\x06\x01\x2A\x00", 4) + "\x48",
                {{262, 42}}},
           Case{"ten.nol", "NOL" + version + std::string("\x36\x01\x04\x01", 4), {{310, 260}}},
           Case{"none.nol", "NOL" + version + std::string(4, '\0'), {{0, 0}}},
           Case{"short.nol", "NOL" + version + std::string("\x06\x01\x2A", 3), std::nullopt},
           Case{"group.ngg", "NGG" + version + std::string("\x06\x01\x2A\x00", 4), std::nullopt},
           Case{"lower.nol", "nol" + version + std::string("\x06\x01\x2A\x00", 4), std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    WriteFile(dir.Path() / c.name, c.bytes);
    EXPECT_EQ(ReadOperatorLogoCode((dir.Path() / c.name).string()), c.code);
  }
  EXPECT_EQ(ReadOperatorLogoCode((dir.Path() / "missing.nol").string()), std::nullopt);
  // A missing file and a directory give no code either.
  EXPECT_EQ(ReadOperatorLogoCode(dir.Path().string()), std::nullopt);
}

}  // namespace
}  // namespace logo
