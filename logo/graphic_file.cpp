#include "logo/graphic_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logo/byte_order.h"
#include "logo/file_name.h"
#include "logo/graphic_file_layout.h"
#include "logo/imported_picture.h"
#include "logo/messages.h"
#include "logo/posix_file.h"
#include "logo/single_byte_text.h"

namespace logo {
namespace {

constexpr std::size_t kMaxNameFromPath = 30;

// How many header bytes follow the signature; nothing when the signature is none of the
// three. The comparison is exact: "nol" or "Nol" is no graphic file.
std::optional<std::size_t> HeaderBytesAfter(std::span<const std::uint8_t> start) {
  if (start.size() < kGraphicSignatureBytes) {
    return std::nullopt;
  }
  const std::string_view signature(reinterpret_cast<const char*>(start.data()),
                                   kGraphicSignatureBytes);
  if (signature == "NGG" || signature == "NCG") {
    return kGroupGraphicHeaderBytes - kGraphicSignatureBytes;
  }
  if (signature == "NOL") {
    return kOperatorLogoHeaderBytes - kGraphicSignatureBytes;
  }
  return std::nullopt;
}

}  // namespace

bool HasNokiaSignature(std::span<const std::uint8_t> start) {
  return HeaderBytesAfter(start).has_value();
}

LogoBitmap DecodeNokiaGraphic(std::span<const std::uint8_t> start) {
  const std::size_t pixels_at = kGraphicSignatureBytes + HeaderBytesAfter(start).value_or(0);
  // A file that ends early gives fewer characters; the pixels it does not reach are
  // background. Nothing beyond the pixel area is looked at.
  const std::span<const std::uint8_t> pixels =
      start.size() <= pixels_at
          ? std::span<const std::uint8_t>{}
          : start.subspan(pixels_at, std::min(kGraphicPixelCharacters, start.size() - pixels_at));

  // Every byte of the pixel area is one pixel, line breaks included. Eight characters make one
  // picture byte, leftmost pixel in the most significant bit.
  LogoBitmap picture;
  for (std::size_t byte = 0; byte < kPictureBytes; ++byte) {
    std::uint8_t value = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const std::size_t at = byte * 8 + k;
      if (at < pixels.size() && pixels[at] == kDarkPixelCharacter) {
        value = static_cast<std::uint8_t>(value | (0x80u >> k));
      }
    }
    picture.bytes[byte] = value;
  }
  return picture;
}

PictureReading ReadGraphicFile(const std::string& path) {
  PictureReading reading;
  FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    reading.outcome.result = opened.result == OpenResult::kNotRegularFile
                                 ? ImportResult::kNotRegularFile
                                 : ImportResult::kCouldNotOpen;
    reading.outcome.error_number = opened.error_number;
    reading.outcome.file_mode = opened.status.st_mode;
    return reading;
  }
  // One fixed-size read of the signature, header and pixel area, and nothing beyond. A read
  // that fails (an I/O error) is a file that cannot be read, never a short file.
  std::array<std::uint8_t, kNokiaGraphicReadBytes> start{};
  const std::optional<std::size_t> bytes_read = ReadUpTo(opened.file.Get(), 0, start);
  if (!bytes_read) {
    reading.outcome.result = ImportResult::kCouldNotRead;
    reading.outcome.error_number = errno;
    return reading;
  }
  const std::span<const std::uint8_t> read(start.data(), *bytes_read);
  if (!HasNokiaSignature(read)) {
    reading.outcome.result = ImportResult::kNotValid;
    return reading;
  }
  reading.outcome.result = ImportResult::kImported;
  reading.picture = DecodeNokiaGraphic(read);
  return reading;
}

bool ImportGraphicFile(const std::string& path, LogoStore& store, UserInterface& ui) {
  // Read, and the file closed, before any message, which waits for the user: the file is not
  // held meanwhile.
  const PictureReading reading = ReadGraphicFile(path);
  if (!TellImportOutcome(reading.outcome, path, ui)) {
    return false;
  }
  AddImportedPicture(path, reading.picture, store, ui);
  return true;
}

std::optional<NetworkCode> ReadOperatorLogoCode(const std::string& path) {
  FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    return std::nullopt;
  }
  std::array<std::uint8_t, kOperatorCodeOffset + 4> start{};
  const std::optional<std::size_t> bytes_read = ReadUpTo(opened.file.Get(), 0, start);
  opened.file.Close();
  if (bytes_read != start.size() || std::string_view(reinterpret_cast<const char*>(start.data()),
                                                     kGraphicSignatureBytes) != "NOL") {
    return std::nullopt;
  }
  const auto number_at = [&start](std::size_t offset) {
    return DecodeFixed16LittleEndian(std::span<const std::uint8_t, 2>(start.data() + offset, 2));
  };
  return NetworkCode{number_at(kOperatorCodeOffset), number_at(kOperatorCodeOffset + 2)};
}

std::string PictureNameFromPath(std::string_view path) {
  const std::string_view file_name = FileNameOf(path);
  // Converted before it is cut, so that the 30 characters are the handheld's characters and
  // a cut never splits a UTF-8 sequence.
  std::string name = Utf8ToWindows1252(file_name);
  name.resize(std::min({name.find('.'), kMaxNameFromPath, name.size()}));
  return name;
}

}  // namespace logo
