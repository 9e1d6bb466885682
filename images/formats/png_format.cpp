#include "images/formats/png_format.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

#include "logo/byte_order.h"

namespace images {
namespace {

constexpr std::uint64_t kSignatureBytes = 8;
// Each chunk: its data's length (4), its type (4), the data, a CRC (4).
constexpr std::uint64_t kChunkHeaderBytes = 8;
constexpr std::uint64_t kChunkCrcBytes = 4;
// The signature, the IHDR chunk's length and type, then its width and height.
constexpr std::size_t kIhdrSizeEnd = 24;

}  // namespace

DeclaredLengths CheckPngChunkLengths(std::span<const std::uint8_t> first_bytes, int fd,
                                     std::uint64_t file_size) {
  std::uint64_t at = kSignatureBytes;
  while (at + kChunkHeaderBytes <= file_size) {
    std::array<std::uint8_t, kChunkHeaderBytes> header{};
    const std::optional<std::size_t> got =
        ReadFileBytes(FileStart{first_bytes, file_size, fd}, at, header);
    if (!got) {
      return DeclaredLengths::kUnreadable;
    }
    if (*got != header.size()) {
      return DeclaredLengths::kBeyondFile;  // the file shrank while it was read
    }
    const std::uint64_t data_bytes = logo::DecodeFixed32(std::span(header).first<4>());
    const std::uint64_t end = at + kChunkHeaderBytes + data_bytes + kChunkCrcBytes;
    if (end > file_size) {
      return DeclaredLengths::kBeyondFile;
    }
    if (std::memcmp(header.data() + 4, "IEND", 4) == 0) {
      break;
    }
    at = end;
  }
  // What is left after the last whole chunk is too short to declare anything: libpng's read
  // of it fails on its own.
  return DeclaredLengths::kWithinFile;
}

namespace {

std::optional<PictureSize> DeclaredPngSize(std::span<const std::uint8_t> start) {
  if (start.size() < kIhdrSizeEnd) {
    return std::nullopt;
  }
  return PictureSize{logo::DecodeFixed32(start.subspan(16).first<4>()),
                     logo::DecodeFixed32(start.subspan(20).first<4>())};
}

FormatReading ReadPng(const FileStart& file) {
  const std::optional<PictureSize> declared = DeclaredPngSize(file.bytes);
  if (declared && IsBeyondSizeLimit(*declared)) {
    return FormatReading::TooLarge(*declared);
  }
  switch (CheckPngChunkLengths(file.bytes, file.fd, file.file_size)) {
    case DeclaredLengths::kWithinFile:
      break;
    case DeclaredLengths::kBeyondFile:
      return FormatReading::Damaged();
    case DeclaredLengths::kUnreadable:
      return FormatReading::Unreadable();
  }
  // libpng writes its errors to standard error itself.
  return FormatReading::DecodeWithQt(QtDecoding{.reader = "png",
                                                .size_checked = declared.has_value(),
                                                .canvas = std::nullopt,
                                                .writes_to_standard_error = true});
}

}  // namespace

constinit const PictureFormat kPngFormat = {
    .kind = {"a PNG picture"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "\x89PNG\r\n\x1a\n"); },
    .read = ReadPng};

}  // namespace images
