// Writing a picture as a Nokia phone-graphics file, in the layout of graphic_file_layout.h,
// header bytes as gammu writes them, so that gammu and the phones' tools read it back.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

enum class GraphicFileKind {
  kOperatorLogo,   // NOL
  kGroupGraphic,   // NGG
  kCallerGraphic,  // NCG: the NGG layout under its own signature
};

// The operator code of an operator logo: the mobile country code and the mobile network code.
// A phone shows an operator logo only on the network whose code it carries.
struct NetworkCode {
  std::uint16_t country = 0;
  std::uint16_t network = 0;

  friend bool operator==(const NetworkCode&, const NetworkCode&) = default;
};

// The whole file: 1,028 bytes for an operator logo (network is its code), 1,024 for a group
// or caller graphic (network is not written).
std::vector<std::uint8_t> EncodeGraphicFile(GraphicFileKind kind, const LogoBitmap& picture,
                                            NetworkCode network);

}  // namespace logo
