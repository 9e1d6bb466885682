// The kinds of file named by their first bytes alone, without Qt: the picture kinds the import
// reads, as the peers write them, and the kinds it does not read but names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "images/formats/picture_format.h"
#include "images/formats/picture_formats.h"
#include "images/formats/unread_file_kind.h"
#include "tests/images/picture_sources.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace images {
namespace {

using logo_test::Bytes;
using logo_test::ScratchFolder;

// Exactly one of command and bytes supplies the file. A null picture_kind expects no picture kind,
// and unread_kind is then checked, with null expecting none.
struct Case {
  const char* what;
  const char* command;  // {in}: the pattern as PPM; {out}: the file; or nothing
  Bytes bytes;          // without a command: the file
  const char* picture_kind;
  const char* unread_kind;  // of a file of no picture kind
};

// Copies the characters alone, with no terminating zero, so an embedded NUL stays in when the
// view's length includes it.
Bytes Text(std::string_view text) {
  return {text.begin(), text.end()};
}

// The result is 1024 bytes: the signature's characters, then ASCII '0' characters up to that
// length.
Bytes NokiaFile(std::string_view signature) {
  Bytes file = Text(signature);
  file.resize(16 + 1008, '0');
  return file;
}

// Record i carries i as its byte value, so the records differ; Database(0) yields a database with
// no records.
Bytes Database(int records) {
  std::vector<logo_test::StoredRecord> stored;
  for (int i = 0; i < records; ++i) {
    stored.push_back(logo_test::MakeStoredRecord("logo", static_cast<std::uint8_t>(i)));
  }
  return logo_test::DatabaseFileAsSaved(logo_test::SampleHeader(), stored);
}

// Takes the bytes by value, so only the copy is changed.
Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

TEST(PictureKinds, EachFileIsNamedByItsFirstBytes) {
  // The shared pipeline turns the colour pattern into a black-and-white picture for the tools that
  // take only bitmaps.
  constexpr char kToPbm[] = "ppmtopgm {in} | pgmtopbm -threshold";
  const std::string to_pbm(kToPbm);
  const std::string pbmtonokia_nol = to_pbm + " | pbmtonokia -fmt NOL > {out}";
  const std::string pbmtonokia_ngg = to_pbm + " | pbmtonokia -fmt NGG > {out}";
  // gammu writes the format its output's extension names.
  const std::string gammu_nlm =
      "convert {in} -type bilevel BMP3:{out}.bmp && gammu copybitmap {out}.bmp {out}.nlm "
      "OPERATOR >/dev/null 2>&1 && mv {out}.nlm {out}";
  const std::string netpbm_wbmp = to_pbm + " | pbmtowbmp > {out}";
  const std::string netpbm_xbm = to_pbm + " | pbmtoxbm > {out}";
  // Built once and reused as the whole, the truncated and the altered database cases.
  const Bytes database = Database(3);
  const std::vector<Case> cases = {
      {"GIF", "convert {in} gif:{out}", {}, "a GIF picture", nullptr},
      {"PNG", "pnmtopng {in} > {out}", {}, "a PNG picture", nullptr},
      {"BMP", "ppmtobmp -bpp=1 {in} > {out}", {}, "a BMP picture", nullptr},
      {"PBM", "ppmtopgm {in} | pgmtopbm -threshold > {out}", {}, "a PBM picture", nullptr},
      {"plain PBM", "convert {in} -compress none pbm:{out}", {}, "a PBM picture", nullptr},
      {"PGM", "ppmtopgm {in} > {out}", {}, "a PGM picture", nullptr},
      {"PPM", "cp {in} {out}", {}, "a PPM picture", nullptr},
      {"XBM", netpbm_xbm.c_str(), {}, "an XBM picture", nullptr},
      {"NOL", pbmtonokia_nol.c_str(), {}, "an NOL operator logo", nullptr},
      {"NGG", pbmtonokia_ngg.c_str(), {}, "an NGG group graphic", nullptr},
      {"NCG", nullptr, NokiaFile("NCG"), "an NCG caller graphic", nullptr},
      {"NLM", gammu_nlm.c_str(), {}, "an NLM picture", nullptr},
      {"OTB", "convert {in} otb:{out}", {}, "an OTB picture", nullptr},
      {"WBMP", netpbm_wbmp.c_str(), {}, "a WBMP picture", nullptr},
      {"OTB one byte short: no format has that layout",
       "convert {in} otb:{out} && truncate -s -1 {out}",
       {},
       nullptr,
       nullptr},
      {"nol: the signature's case counts", nullptr, WithByte(NokiaFile("NOL"), 0, 'n'), nullptr,
       "a text file"},
      {"JPEG", "convert {in} jpeg:{out}", {}, nullptr, "a JPEG picture"},
      {"TIFF", "convert {in} tiff:{out}", {}, nullptr, "a TIFF picture"},
      {"big-endian TIFF",
       "convert {in} -define tiff:endian=msb tiff:{out}",
       {},
       nullptr,
       "a TIFF picture"},
      {"WebP", "convert {in} webp:{out}", {}, nullptr, "a WebP picture"},
      // ImageMagick's policy here forbids writing PDF: its first line, as every writer begins.
      {"PDF", nullptr, Text("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n"), nullptr, "a PDF document"},
      {"TGA", "convert {in} tga:{out}", {}, nullptr, nullptr},
      {"text", nullptr, Text("P7 is no picture kind here.\r\n\tNor is this: caf\xc3\xa9.\n"),
       nullptr, "a text file"},
      {"a NUL in text", nullptr, Text(std::string_view("notes\0", 6)), nullptr, nullptr},
      {"a database", nullptr, database, nullptr, "a Logoferry backup database"},
      {"an empty database", nullptr, Database(0), nullptr, "a Logoferry backup database"},
      {"77 bytes of a database", nullptr, Bytes(database.begin(), database.begin() + 77), nullptr,
       nullptr},
      {"a database whose name field holds no zero byte", nullptr,
       [&] {
         // Overwrites the first 32 bytes with 'A', so the name field has no zero byte to end it.
         Bytes bytes = database;
         std::fill_n(bytes.begin(), 32, 'A');
         return bytes;
       }(),
       nullptr, nullptr},
      {"a database whose record list runs past its end", nullptr,
       Bytes(database.begin(), database.begin() + 78 + 8 * 3 + 1), nullptr, nullptr},
      {"a database whose list does not point at its records", nullptr,
       logo_test::DatabaseFile(logo_test::SampleHeader(), 1,
                               {logo_test::MakeStoredRecord("logo", 1)}),
       nullptr, nullptr},
      {"empty", nullptr, {}, nullptr, "an empty file"},
  };
  for (const Case& c : cases) {
    // Names the case in any failure message, since every case runs inside this one test.
    SCOPED_TRACE(c.what);
    Bytes file = c.bytes;
    if (c.command != nullptr) {
      // Each tool runs in a fresh folder, so one case's output can't be read by the next.
      ScratchFolder dir;
      logo_test::WritePainting(dir / "in.ppm",
                               logo_test::PatternPainting(logo_test::kBlack, logo_test::kWhite));
      // ASSERT leaves the whole test on a tool's failure, so the cases after it don't run.
      ASSERT_TRUE(logo_test::RunTool(c.command, dir / "in.ppm", dir / "out"));
      file = logo_test::ReadFile(dir / "out");
    }
    // An empty optional reads as "none", the same text that a null expectation is turned into.
    const auto name = [](std::optional<FileKind> kind) {
      return kind ? std::string(kind->name) : std::string("none");
    };
    const std::string expected = c.picture_kind != nullptr ? c.picture_kind : "none";
    EXPECT_EQ(name(RecognisedPictureKind(file, file.size())), expected);
    // What the contract promises is enough: the first bytes and the length.
    const std::span<const std::uint8_t> first =
        std::span(file).first(std::min(file.size(), kRecognitionBytes));
    // Recognition must give the same answer from at most kRecognitionBytes of the start, while
    // still being told the file's full length. A file shorter than that is passed whole.
    EXPECT_EQ(name(RecognisedPictureKind(first, file.size())), expected);
    // The file is asked for an unread kind only when no picture kind is expected.
    if (c.picture_kind == nullptr) {
      EXPECT_EQ(name(UnreadFileKind(file, file.size())),
                c.unread_kind != nullptr ? c.unread_kind : "none");
    }
  }
}

}  // namespace
}  // namespace images
