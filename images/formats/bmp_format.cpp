#include "images/formats/bmp_format.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "logo/byte_order.h"

namespace images {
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
  PictureSize size;  // the sides' magnitudes: a negative height is a top-down picture
  std::uint32_t bits_per_pixel = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t colours_used = 0;
};

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return logo::DecodeFixed32LittleEndian(bytes.subspan(at).first<4>());
}

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return logo::DecodeFixed16LittleEndian(bytes.subspan(at).first<2>());
}

std::int64_t Magnitude(std::int64_t value) {
  return value < 0 ? -value : value;
}

// The sides' magnitudes: after the file header, the info header's size (4), then width and
// height (4 each; 2 each in the old header).
std::optional<PictureSize> DeclaredBmpSize(std::span<const std::uint8_t> start) {
  if (start.size() < kFileHeaderBytes + 4 + 4 + 4) {
    return std::nullopt;
  }
  if (Le32(start, 14) == kOldInfoHeaderBytes) {
    return PictureSize{Le16(start, 18), Le16(start, 20)};
  }
  return PictureSize{Magnitude(static_cast<std::int32_t>(Le32(start, 18))),
                     Magnitude(static_cast<std::int32_t>(Le32(start, 22)))};
}

std::optional<BmpHeader> ReadBmpHeader(std::span<const std::uint8_t> start) {
  const std::optional<PictureSize> size = DeclaredBmpSize(start);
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

// True unless the header calls for rows beyond the file's end. Run-length rows have no fixed
// length; the canvas stands in for the pixels they skip.
bool RowsWithinFile(const BmpHeader& header, std::uint64_t file_size) {
  if (IsRunLength(header) || !IsDepthQtReads(header.bits_per_pixel) || header.size.width <= 0 ||
      (header.bits_per_pixel <= 8 && header.colours_used > 256)) {
    return true;
  }
  // Each row is padded to whole 32-bit words.
  const std::uint64_t row_bytes =
      (static_cast<std::uint64_t>(header.size.width) * header.bits_per_pixel + 31) / 32 * 4;
  const std::uint64_t end =
      RowsStart(header) + row_bytes * static_cast<std::uint64_t>(header.size.height);
  return end <= file_size;
}

FormatReading ReadBmp(const FileStart& file) {
  const std::optional<PictureSize> declared = DeclaredBmpSize(file.bytes);
  if (declared && IsBeyondSizeLimit(*declared)) {
    return FormatReading::TooLarge(*declared);
  }
  const std::optional<BmpHeader> header = ReadBmpHeader(file.bytes);
  if (header && !RowsWithinFile(*header, file.file_size)) {
    return FormatReading::Damaged();
  }
  std::optional<PictureSize> canvas;
  if (header && IsRunLength(*header) && header->size.width > 0 && header->size.height > 0) {
    canvas = header->size;
  }
  return FormatReading::DecodeWithQt("bmp", declared.has_value(), canvas);
}

}  // namespace

constinit const PictureFormat kBmpFormat = {
    .kind = {"a BMP picture"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "BM"); },
    .read = ReadBmp};

}  // namespace images
