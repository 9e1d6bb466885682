/*
 * Writes PNG, BMP and GIF bytes field by field. Little- and big-endian number writers and a chunk
 * builder sit under the file builders. The PNG editors walk an existing PNG chunk by chunk to
 * corrupt a CRC or to insert a chunk. zlib supplies only the CRC-32.
 */
#include "tests/support/picture_headers.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/database_builder.h"

namespace logo_test {
namespace {

void AppendLittleEndian(Bytes& out, std::uint64_t value, int bytes) {
  // Low byte first: value 0x0102 with bytes 2 pushes 0x02 and then 0x01.
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

void AppendText(Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// A chunk: its data's length, its type, the data and the CRC of type and data.
Bytes PngChunk(std::string_view type, std::string_view data, bool crc_broken = false) {
  Bytes chunk;
  AppendBigEndian(chunk, data.size(), 4);
  AppendText(chunk, type);
  AppendText(chunk, data);
  // The CRC skips the four length bytes and covers only the type and the data.
  const auto crc = crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
  // Inverting all 32 bits makes the stored CRC certain to differ from the right one.
  AppendBigEndian(chunk, crc ^ (crc_broken ? 0xFFFF'FFFFu : 0u), 4);
  return chunk;
}

constexpr std::size_t kPngSignatureBytes = 8;

std::uint64_t ChunkDataBytes(const Bytes& png, std::size_t at) {
  std::uint64_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // png.at throws std::out_of_range when the four length bytes run past the end.
    length = (length << 8) | png.at(at + i);
  }
  return length;
}

}  // namespace

Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  AppendBigEndian(header, width, 4);
  AppendBigEndian(header, height, 4);
  // Bit depth 8 and colour type 0 (greyscale), then compression, filter and interlace methods all
  // 0. With width and height this makes the 13 bytes that IHDR holds.
  header.insert(header.end(), {8, 0, 0, 0, 0});
  const Bytes chunk =
      PngChunk("IHDR", {reinterpret_cast<const char*>(header.data()), header.size()});
  png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

Bytes WithPngCrcBroken(Bytes png, std::string_view chunk_type) {
  // Each chunk takes 12 bytes plus its data (length, type, data, CRC), and the loop stops when
  // fewer than 12 bytes remain. chunk_type must have at least four characters, since four are
  // compared.
  for (std::size_t at = kPngSignatureBytes; at + 12 <= png.size();
       at += 12 + ChunkDataBytes(png, at)) {
    if (std::memcmp(png.data() + at + 4, chunk_type.data(), 4) == 0) {
      // The CRC comes after the 8 bytes of length and type and after the data. Flipping its first
      // byte is enough to make it wrong.
      png.at(at + 8 + ChunkDataBytes(png, at)) ^= 0xFF;
      return png;
    }
  }
  // Reached when no chunk has type chunk_type, including a png with nothing after the signature.
  throw std::invalid_argument("the PNG has no such chunk");
}

Bytes WithPngChunkBeforeTheEnd(Bytes png, std::string_view chunk_type, std::string_view data,
                               bool crc_broken) {
  constexpr std::size_t kEndChunkBytes = 12;
  const Bytes chunk = PngChunk(chunk_type, data, crc_broken);
  // Assumes png ends in a chunk with no data, such as IEND, so that its 12 bytes are exactly the
  // last 12. The new chunk goes right before them.
  png.insert(png.end() - kEndChunkBytes, chunk.begin(), chunk.end());
  return png;
}

Bytes BmpHeaderOnly(std::int32_t width, std::int32_t height) {
  // The file header is 14 bytes, the info header 40, and the two colour-table entries 4 bytes
  // each: 62 in all, where the rows would begin.
  constexpr std::uint32_t kRowsAt = 14 + 40 + 2 * 4;
  Bytes bmp;
  AppendText(bmp, "BM");
  AppendLittleEndian(bmp, kRowsAt, 4);  // the file's size: no rows
  AppendLittleEndian(bmp, 0, 4);
  AppendLittleEndian(bmp, kRowsAt, 4);
  AppendLittleEndian(bmp, 40, 4);
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(width), 4);
  // The cast keeps a negative height's two's-complement bits, so top-down heights can be written
  // too.
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(height), 4);
  AppendLittleEndian(bmp, 1, 2);  // planes
  AppendLittleEndian(bmp, 1, 2);  // bits per pixel
  AppendLittleEndian(bmp, 0, 4);  // uncompressed
  AppendLittleEndian(bmp, 0, 4);
  AppendLittleEndian(bmp, 2835, 4);
  AppendLittleEndian(bmp, 2835, 4);
  AppendLittleEndian(bmp, 2, 4);  // colours used
  AppendLittleEndian(bmp, 0, 4);
  bmp.insert(bmp.end(), {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});  // white, black
  return bmp;
}

Bytes GifWithFrame(std::uint16_t screen_width, std::uint16_t screen_height, GifFrame frame,
                   const Bytes& before_frame) {
  Bytes gif;
  AppendText(gif, "GIF89a");
  AppendLittleEndian(gif, screen_width, 2);
  AppendLittleEndian(gif, screen_height, 2);
  // Flags 0x80 mean a global colour table with size bits 0, that is, two entries. Background
  // colour 0 and aspect 0 follow.
  gif.insert(gif.end(), {0x80, 0, 0});                 // a table of two colours
  gif.insert(gif.end(), {0xFF, 0xFF, 0xFF, 0, 0, 0});  // white, black
  gif.insert(gif.end(), before_frame.begin(), before_frame.end());
  // The image separator; the frame's fields follow it, little-endian like the screen's.
  gif.push_back(0x2C);
  AppendLittleEndian(gif, frame.left, 2);
  AppendLittleEndian(gif, frame.top, 2);
  AppendLittleEndian(gif, frame.width, 2);
  AppendLittleEndian(gif, frame.height, 2);
  gif.push_back(0);  // no table of its own
  // Codes of 3 bits from a minimum of 2: clear (4), then end (5), packed from the low bit.
  gif.insert(gif.end(), {2, 1, 0x2C, 0});
  // In the image data, byte 0x2C holds 100 (clear) in its low 3 bits and 101 (end) above them,
  // giving 101100 in binary. It sits in one sub-block of length 1, closed by a zero byte, before
  // this trailer.
  gif.push_back(0x3B);
  return gif;
}

}  // namespace logo_test
