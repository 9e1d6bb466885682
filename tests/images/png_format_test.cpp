// The walk over a PNG file's chunks that refuses a length running past the file's end before
// libpng sets that much memory aside; the same files read from memory and from the descriptor.
#include "images/formats/png_format.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logo/posix_file.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace logo {
namespace {

using images::CheckPngChunkLengths;
using images::DeclaredLengths;

using logo_test::AppendBigEndian;
using logo_test::Bytes;
using logo_test::ScratchFolder;

// A chunk with data_bytes of data, declaring declared_bytes (the CRC is not the walk's
// business and left zero).
void AppendChunk(Bytes& png, const std::string& type, std::uint64_t data_bytes,
                 std::uint64_t declared_bytes) {
  AppendBigEndian(png, declared_bytes, 4);
  png.insert(png.end(), type.begin(), type.end());
  png.insert(png.end(), data_bytes, 0x55);
  AppendBigEndian(png, 0, 4);
}

void AppendChunk(Bytes& png, const std::string& type, std::uint64_t data_bytes) {
  AppendChunk(png, type, data_bytes, data_bytes);
}

Bytes PngStart() {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(png, "IHDR", 13);
  return png;
}

// image_data_bytes: the IDAT chunk's size; above 256 KiB the file is one the import reads
// from its descriptor.
Bytes WellFormed(std::uint64_t image_data_bytes = 40) {
  Bytes png = PngStart();
  AppendChunk(png, "IDAT", image_data_bytes);
  AppendChunk(png, "IEND", 0);
  return png;
}

Bytes WithChunkBeforeTheEnd(Bytes png, std::uint64_t data_bytes, std::uint64_t declared_bytes) {
  png.resize(png.size() - 12);  // IEND
  AppendChunk(png, "tEXt", data_bytes, declared_bytes);
  AppendChunk(png, "IEND", 0);
  return png;
}

Bytes CutShort(Bytes png, std::size_t bytes) {
  png.resize(png.size() - bytes);
  return png;
}

TEST(PngChunkLengths, EveryChunkMustLieWithinTheFile) {
  const struct {
    const char* what;
    Bytes png;
    DeclaredLengths expected;
  } cases[] = {
      {"well formed", WellFormed(), DeclaredLengths::kWithinFile},
      {"bytes after IEND are not read",
       [] {
         Bytes png = WellFormed();
         AppendBigEndian(png, 0x7FFF'FFFF, 4);
         return png;
       }(),
       DeclaredLengths::kWithinFile},
      {"no IEND, ending after a whole chunk", CutShort(WellFormed(), 12),
       DeclaredLengths::kWithinFile},
      {"a text chunk claiming 1.9 GB", WithChunkBeforeTheEnd(WellFormed(), 20, 0x7464'6174),
       DeclaredLengths::kBeyondFile},
      {"the largest length a chunk can declare",
       WithChunkBeforeTheEnd(WellFormed(), 0, 0xFFFF'FFFF), DeclaredLengths::kBeyondFile},
      // 20 bytes of data, then IEND's 12: a length of 32 reaches the file's last byte.
      {"a length reaching exactly the file's end", WithChunkBeforeTheEnd(WellFormed(), 20, 32),
       DeclaredLengths::kWithinFile},
      {"one byte more than the file holds", WithChunkBeforeTheEnd(WellFormed(), 20, 33),
       DeclaredLengths::kBeyondFile},
      {"the last CRC cut short", CutShort(WellFormed(), 1), DeclaredLengths::kBeyondFile},
      {"image data past 256 KiB, then a chunk claiming more",
       WithChunkBeforeTheEnd(WellFormed(300 * 1024), 8, 1 << 20), DeclaredLengths::kBeyondFile},
      {"image data past 256 KiB, well formed", WellFormed(300 * 1024),
       DeclaredLengths::kWithinFile},
  };
  const ScratchFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = dir / "picture.png";
    logo_test::WriteFile(path, c.png);
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.IsOpen());
    EXPECT_EQ(CheckPngChunkLengths(c.png, -1, c.png.size()), c.expected) << "all in memory";
    EXPECT_EQ(CheckPngChunkLengths(std::span(c.png).first(16), fd.Get(), c.png.size()), c.expected)
        << "the rest from the descriptor";
  }
}

TEST(PngChunkLengths, AFailingReadIsToldAsSuch) {
  const Bytes png = WellFormed();
  EXPECT_EQ(CheckPngChunkLengths(std::span(png).first(16), -1, png.size()),
            DeclaredLengths::kUnreadable);
}

}  // namespace
}  // namespace logo
