#include "images/formats/unread_file_kind.h"

#include <algorithm>
#include <array>

#include "logo/byte_order.h"
#include "logo/database_layout.h"

namespace images {
namespace {

// A Palm OS database's name: up to 31 characters and a zero byte.
constexpr std::size_t kDatabaseNameBytes = 32;

bool IsTiff(std::span<const std::uint8_t> start) {
  // Little- or big-endian byte order, then 42 (classic TIFF) or 43 (BigTIFF).
  return StartsWith(start, std::string_view("II*\0", 4)) ||
         StartsWith(start, std::string_view("MM\0*", 4)) ||
         StartsWith(start, std::string_view("II+\0", 4)) ||
         StartsWith(start, std::string_view("MM\0+", 4));
}

bool IsWebP(std::span<const std::uint8_t> start) {
  // A RIFF container: "RIFF", its length, then the form type.
  return StartsWith(start, "RIFF") && start.size() >= 12 && StartsWith(start.subspan(8), "WEBP");
}

// Text: no byte a text file never holds (the controls but tab, line feed, vertical tab, form
// feed, carriage return and escape; NUL and DEL among them). Any 8-bit character set
// passes, UTF-8 and Windows-1252 alike.
bool IsText(std::span<const std::uint8_t> start) {
  return !start.empty() && std::ranges::none_of(start, [](std::uint8_t byte) {
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' &&
            byte != '\r' && byte != 0x1B) ||
           byte == 0x7F;
  });
}

}  // namespace

bool LooksLikeLogoferryDatabase(std::span<const std::uint8_t> start, std::uint64_t file_size) {
  if (start.size() < logo::kDatabasePrefixBytes || file_size < logo::kDatabasePrefixBytes) {
    return false;
  }
  if (std::ranges::find(start.first(kDatabaseNameBytes), 0) == start.begin() + kDatabaseNameBytes) {
    return false;
  }
  const std::size_t count = logo::StoredRecordCount(start.first<logo::kDatabasePrefixBytes>());
  const std::uint64_t records_at = logo::RecordsOffset(count);
  if (records_at > file_size) {
    return false;
  }
  if (count == 0) {
    return true;
  }
  constexpr std::size_t kFirstEntryEnd = logo::kDatabasePrefixBytes + 4;
  return start.size() >= kFirstEntryEnd &&
         logo::DecodeFixed32(start.subspan(logo::kDatabasePrefixBytes).first<4>()) == records_at;
}

std::optional<FileKind> UnreadFileKind(std::span<const std::uint8_t> start,
                                       std::uint64_t file_size) {
  if (file_size == 0) {
    return kEmptyFile;
  }
  start = start.first(std::min(start.size(), kUnreadKindBytes));
  if (StartsWith(start, "\xFF\xD8\xFF")) {
    return kJpegPicture;
  }
  if (IsTiff(start)) {
    return kTiffPicture;
  }
  if (IsWebP(start)) {
    return kWebPPicture;
  }
  if (StartsWith(start, "%PDF-")) {
    return kPdfDocument;
  }
  if (LooksLikeLogoferryDatabase(start, file_size)) {
    return kLogoferryDatabase;
  }
  if (IsText(start)) {
    return kTextFile;
  }
  return std::nullopt;
}

}  // namespace images
