/*
 * Builds a whole Nokia graphic file in memory: the signature, the version, the operator code for
 * NOL only, the fixed size-and-flags bytes, then one character per pixel. Append copies the
 * constant header arrays onto the growing vector.
 */
#include "logo/graphic_file_writer.h"

#include <span>

#include "logo/byte_order.h"
#include "logo/graphic_file_layout.h"

namespace logo {
namespace {

// What follows the signature and, in an operator logo, the code: the version, the size and
// the three fields gammu writes as 1, 1 and 0.
constexpr std::uint8_t kVersion[] = {0x00, 0x01, 0x00};
constexpr std::uint8_t kSizeAndFlags[] = {0x48, 0x00, 0x0E, 0x00, 0x01,
                                          0x00, 0x01, 0x00, 0x00, 0x00};

void Append(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeGraphicFile(GraphicFileKind kind, const LogoBitmap& picture,
                                            NetworkCode network) {
  // Any kind other than the first two gets NCG.
  const char* signature = kind == GraphicFileKind::kOperatorLogo   ? "NOL"
                          : kind == GraphicFileKind::kGroupGraphic ? "NGG"
                                                                   : "NCG";
  std::vector<std::uint8_t> file(signature, signature + kGraphicSignatureBytes);
  // Reserves for the larger NOL size, 20 + 1,008 = 1,028 bytes, so neither kind reallocates.
  file.reserve(kOperatorLogoHeaderBytes + kGraphicPixelCharacters);
  Append(file, kVersion);
  if (kind == GraphicFileKind::kOperatorLogo) {
    std::uint8_t code[4];
    // Country then network, two bytes each, which makes the NOL header 3 + 3 + 4 + 10 = 20 bytes.
    EncodeFixed16LittleEndian(std::span<std::uint8_t, 2>(code, 2), network.country);
    EncodeFixed16LittleEndian(std::span<std::uint8_t, 2>(code + 2, 2), network.network);
    Append(file, code);
  }
  Append(file, kSizeAndFlags);
  // Rows go top to bottom and columns left to right: 14 x 72 = 1,008 characters.
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      file.push_back(static_cast<std::uint8_t>(
          picture.PixelAt(row, column) ? kDarkPixelCharacter : kBackgroundPixelCharacter));
    }
  }
  return file;
}

}  // namespace logo
