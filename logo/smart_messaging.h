// Smart Messaging: the short messages that carry a picture to a phone's port, as 8-bit data
// of class 1 (short_message.h). The phone's software takes them by the destination port of
// the user data header, never shows them as text, and keeps the picture:
//
//   operator logo, port 5506, single form (one message, 140 bytes; what the phones of the
//   period take, and what gammu and netpbm send):
//     header 06 05 04 15 82 00 00, user data: the operator's network identity (3 bytes),
//     00 48 0E 01 (the bitmap's header: no info field, 72, 14, one colour), the picture
//   operator logo, concatenated form (Smart Messaging's own payload:
//     30 (its version), the network identity, 0A, the bitmap's header, the picture: 135
//     bytes, which with a concatenation header fits no single message): two messages of
//     128 and 7 bytes of user data, each with the header
//     0B 05 04 15 82 00 00 00 03 RR 02 SS (RR the reference both share, SS the part, 1 or 2)
//   caller group graphic, port 5507, always one message (137 bytes):
//     header 06 05 04 15 83 00 00, user data: the bitmap's header, the picture
//
// The picture is its 126 bytes as LogoBitmap keeps them: rows of 72 from the top, the
// leftmost pixel in the most significant bit, a set bit dark.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/operator_code.h"
#include "logo/short_message.h"

namespace logo {

enum class SmartMessageKind { kOperatorLogo, kCallerGraphic };
enum class SmartMessageForm { kSingle, kConcatenated };

// The port of the phone's software that takes a message of kind.
constexpr std::uint16_t PortOf(SmartMessageKind kind) {
  return kind == SmartMessageKind::kOperatorLogo ? 5506 : 5507;
}

// The messages of an operator logo for the network of code, in the order they are sent: one
// in the single form, two in the concatenated form, sharing reference.
std::vector<ShortMessage> OperatorLogoMessages(const LogoBitmap& picture, const OperatorCode& code,
                                               SmartMessageForm form, std::uint8_t reference);

// The one message of a caller group graphic.
ShortMessage CallerGraphicMessage(const LogoBitmap& picture);

}  // namespace logo
