#include "logo/graphic_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "logo/graphic_file_layout.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace logo {
namespace {

constexpr std::size_t kMaxNameFromPath = 30;

// How many header bytes follow the signature; nothing when the signature is none of the
// three. The comparison is exact: "nol" or "Nol" is no graphic file.
std::optional<std::size_t> HeaderBytesAfter(std::string_view signature) {
  if (signature == "NGG" || signature == "NCG") {
    return kGroupGraphicHeaderBytes - kGraphicSignatureBytes;
  }
  if (signature == "NOL") {
    return kOperatorLogoHeaderBytes - kGraphicSignatureBytes;
  }
  return std::nullopt;
}

// Only a regular file (or a link to one) is opened. A directory would open as a stream on
// Linux and then read nothing, and a FIFO would block the open; both are files that cannot be
// opened here.
bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && !error;
}

}  // namespace

bool ImportGraphicFile(const std::string& path, LogoStore& store, UserInterface& ui) {
  std::ifstream file;
  if (IsRegularFile(path)) {
    file.open(path, std::ios::binary);
  }
  if (!file.is_open()) {
    ui.ShowMessage(messages::kCouldNotOpenFile);
    return false;
  }

  std::array<char, kGraphicSignatureBytes> signature{};
  file.read(signature.data(), signature.size());
  // The stream sets badbit when the system's read fails (an I/O error), and only then: a file
  // that merely ends early is not bad.
  if (file.bad()) {
    file.close();
    ui.ShowMessage(messages::kCouldNotOpenFile);
    return false;
  }
  const auto header_bytes =
      HeaderBytesAfter(std::string_view(signature.data(), static_cast<std::size_t>(file.gcount())));
  if (!header_bytes) {
    // Closed before the message, which waits for the user: the file is not held meanwhile.
    file.close();
    ui.ShowMessage(messages::kNoValidPixFile);
    return false;
  }
  file.ignore(static_cast<std::streamsize>(*header_bytes));

  // One fixed-size read of the pixel area and nothing beyond it. A file that ends early gives
  // fewer characters; the pixels it does not reach are background.
  std::array<char, kGraphicPixelCharacters> pixels{};
  file.read(pixels.data(), pixels.size());
  const auto pixels_read = static_cast<std::size_t>(file.gcount());
  const bool read_failed = file.bad();
  file.close();
  if (read_failed) {
    ui.ShowMessage(messages::kCouldNotOpenFile);
    return false;
  }

  // Every byte of the pixel area is one pixel, line breaks included. Eight characters make one
  // picture byte, leftmost pixel in the most significant bit, stored in place as it is made.
  for (std::size_t byte = 0; byte < kPictureBytes; ++byte) {
    std::uint8_t value = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const std::size_t at = byte * 8 + k;
      if (at < pixels_read && pixels[at] == kDarkPixelCharacter) {
        value = static_cast<std::uint8_t>(value | (0x80u >> k));
      }
    }
    store.current_picture.bytes[byte] = value;
  }

  const std::string name = PictureNameFromPath(path);
  // The menu entry first, then the record: both land at the same position, so entry i keeps
  // naming record i.
  ui.AddPictureMenuItem(name);
  ui.RefreshMenuBar();
  store.collection.AppendRecord(name, store.current_picture);
  return true;
}

std::string PictureNameFromPath(std::string_view path) {
  const std::size_t last_slash = path.rfind('/');
  const std::string_view file_name =
      last_slash == std::string_view::npos ? path : path.substr(last_slash + 1);
  // Converted before it is cut, so that the 30 characters are the handheld's characters and
  // a cut never splits a UTF-8 sequence.
  std::string name = Utf8ToWindows1252(file_name);
  name.resize(std::min({name.find('.'), kMaxNameFromPath, name.size()}));
  return name;
}

}  // namespace logo
