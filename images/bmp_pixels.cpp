#include "images/bmp_pixels.h"

#include <algorithm>
#include <optional>

#include "logo/byte_order.h"

namespace logo {
namespace {

// The file header's size, and the info headers' sizes Qt's reader tells apart: the old one
// of 12 bytes with 16-bit fields, and from 108 bytes on (version 4) the colour masks inside.
constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint32_t kOldInfoHeaderBytes = 12;
constexpr std::uint32_t kVersion4InfoHeaderBytes = 108;
// Qt reads the 40-byte header's fields from any info header but the old one.
constexpr std::uint64_t kHeadersBytes = kFileHeaderBytes + 40;

enum Compression : std::uint32_t {
  kUncompressed = 0,
  kRunLength8 = 1,
  kRunLength4 = 2,
  kBitFields = 3,
};

struct BmpHeader {
  std::uint64_t pixels_offset = 0;  // where the file header says the rows start
  std::uint32_t info_header_bytes = 0;
  DeclaredSize size;  // the sides' magnitudes: a negative height is a top-down picture
  std::uint32_t bits_per_pixel = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t colours_used = 0;
};

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return DecodeFixed32LittleEndian(bytes.subspan(at).first<4>());
}

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return DecodeFixed16LittleEndian(bytes.subspan(at).first<2>());
}

std::optional<BmpHeader> ReadBmpHeader(std::span<const std::uint8_t> start) {
  const std::optional<DeclaredSize> size = DeclaredBmpSize(start);
  if (!size) {
    return std::nullopt;
  }
  BmpHeader header;
  header.pixels_offset = Le32(start, 10);
  header.info_header_bytes = Le32(start, 14);
  header.size = *size;
  if (header.info_header_bytes == kOldInfoHeaderBytes) {
    header.bits_per_pixel = Le16(start, 24);
    return header;
  }
  if (start.size() < kHeadersBytes) {
    return std::nullopt;
  }
  header.bits_per_pixel = Le16(start, 28);
  header.compression = Le32(start, 30);
  header.colours_used = Le32(start, 46);
  return header;
}

bool IsRunLength(const BmpHeader& header) {
  return (header.compression == kRunLength8 && header.bits_per_pixel == 8) ||
         (header.compression == kRunLength4 && header.bits_per_pixel == 4);
}

bool IsDepthQtReads(std::uint32_t bits_per_pixel) {
  switch (bits_per_pixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return true;
    default:
      return false;
  }
}

// Where Qt's reader starts on the rows: after the headers, the colour masks and the colour
// table, or further on where the file header says so.
std::uint64_t RowsStart(const BmpHeader& header) {
  std::uint64_t after_table = kFileHeaderBytes + header.info_header_bytes;
  if (header.compression == kBitFields && header.info_header_bytes < kVersion4InfoHeaderBytes) {
    after_table += 3 * 4;
  }
  if (header.bits_per_pixel <= 8) {
    const std::uint64_t colours =
        header.colours_used != 0 ? header.colours_used : std::uint64_t{1} << header.bits_per_pixel;
    const std::uint64_t entry_bytes = header.info_header_bytes == kOldInfoHeaderBytes ? 3 : 4;
    after_table += colours * entry_bytes;
  }
  return std::max(after_table, header.pixels_offset);
}

}  // namespace

DeclaredLengths CheckBmpPixelRows(std::span<const std::uint8_t> first_bytes, int /*fd*/,
                                  std::uint64_t file_size) {
  const std::optional<BmpHeader> header = ReadBmpHeader(first_bytes);
  // Run-length rows have no fixed length; the canvas stands in for the pixels they skip.
  if (!header || IsRunLength(*header) || !IsDepthQtReads(header->bits_per_pixel) ||
      header->size.width <= 0 || (header->bits_per_pixel <= 8 && header->colours_used > 256)) {
    return DeclaredLengths::kWithinFile;
  }
  // Each row is padded to whole 32-bit words.
  const std::uint64_t row_bytes =
      (static_cast<std::uint64_t>(header->size.width) * header->bits_per_pixel + 31) / 32 * 4;
  const std::uint64_t end =
      RowsStart(*header) + row_bytes * static_cast<std::uint64_t>(header->size.height);
  return end <= file_size ? DeclaredLengths::kWithinFile : DeclaredLengths::kBeyondFile;
}

QImage BmpRunLengthCanvas(std::span<const std::uint8_t> start) {
  const std::optional<BmpHeader> header = ReadBmpHeader(start);
  if (!header || !IsRunLength(*header) || header->size.width <= 0 || header->size.height <= 0) {
    return {};
  }
  QImage canvas(static_cast<int>(header->size.width), static_cast<int>(header->size.height),
                QImage::Format_Indexed8);
  if (!canvas.isNull()) {
    canvas.fill(0);
  }
  return canvas;
}

}  // namespace logo
