#include "logo/smart_messaging.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "logo/byte_order.h"

namespace logo {
namespace {

// The most bytes of a short message: header and user data together, its length byte included.
constexpr std::size_t kMessageBytes = 140;

// Information elements of a user data header: application port addressing with 16-bit
// ports, and the concatenation of a message sent in parts, with an 8-bit reference.
constexpr std::uint8_t kPortAddressing16 = 0x05;
constexpr std::uint8_t kConcatenation8 = 0x00;
constexpr std::uint16_t kSourcePort = 0;

constexpr std::array<std::uint8_t, 4> kBitmapHeader = {0x00, kPictureWidth, kPictureHeight, 0x01};
constexpr std::uint8_t kSmartMessagingVersion = 0x30;  // '0'
constexpr std::uint8_t kLineFeed = 0x0A;

// A part of a message sent in parts: the reference all parts share, how many there are, and
// which one this is, from 1.
struct Part {
  std::uint8_t reference;
  std::uint8_t count;
  std::uint8_t number;
};

// The user data header of a message to port, its length byte first, with the concatenation
// element when the message is a part.
std::vector<std::uint8_t> Header(std::uint16_t port, std::optional<Part> part) {
  std::array<std::uint8_t, 2> destination{};
  std::array<std::uint8_t, 2> source{};
  EncodeFixed16(destination, port);
  EncodeFixed16(source, kSourcePort);
  std::vector<std::uint8_t> header = {
      0, kPortAddressing16, 4, destination[0], destination[1], source[0], source[1]};
  // (the length byte is set last; 4 and 3 are the lengths of the two elements)
  if (part) {
    for (std::uint8_t byte :
         {kConcatenation8, std::uint8_t{3}, part->reference, part->count, part->number}) {
      header.push_back(byte);
    }
  }
  header[0] = static_cast<std::uint8_t>(header.size() - 1);
  return header;
}

void AppendBitmap(const LogoBitmap& picture, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), kBitmapHeader.begin(), kBitmapHeader.end());
  out.insert(out.end(), picture.bytes.begin(), picture.bytes.end());
}

void AppendNetworkIdentity(const OperatorCode& code, std::vector<std::uint8_t>& out) {
  const std::array<std::uint8_t, 3> identity = code.NetworkIdentity();
  out.insert(out.end(), identity.begin(), identity.end());
}

// payload for port in as many parts as it needs, each with the port and concatenation elements.
std::vector<ShortMessage> InParts(std::uint16_t port, const std::vector<std::uint8_t>& payload,
                                  std::uint8_t reference) {
  const std::size_t part_bytes = kMessageBytes - Header(port, Part{}).size();
  const std::size_t count = (payload.size() + part_bytes - 1) / part_bytes;
  std::vector<ShortMessage> messages(count);
  for (std::size_t i = 0; i < count; ++i) {
    messages[i].header = Header(
        port, Part{reference, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(i + 1)});
    const std::size_t start = i * part_bytes;
    const std::size_t end = std::min(payload.size(), start + part_bytes);
    messages[i].user_data.assign(payload.begin() + static_cast<std::ptrdiff_t>(start),
                                 payload.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return messages;
}

}  // namespace

std::vector<ShortMessage> OperatorLogoMessages(const LogoBitmap& picture, const OperatorCode& code,
                                               SmartMessageForm form, std::uint8_t reference) {
  const std::uint16_t port = PortOf(SmartMessageKind::kOperatorLogo);
  std::vector<std::uint8_t> payload;
  if (form == SmartMessageForm::kSingle) {
    AppendNetworkIdentity(code, payload);
    AppendBitmap(picture, payload);
    ShortMessage message;
    message.header = Header(port, std::nullopt);
    message.user_data = std::move(payload);
    return {message};
  }
  payload.push_back(kSmartMessagingVersion);
  AppendNetworkIdentity(code, payload);
  payload.push_back(kLineFeed);
  AppendBitmap(picture, payload);
  return InParts(port, payload, reference);
}

ShortMessage CallerGraphicMessage(const LogoBitmap& picture) {
  ShortMessage message;
  message.header = Header(PortOf(SmartMessageKind::kCallerGraphic), std::nullopt);
  AppendBitmap(picture, message.user_data);
  return message;
}

}  // namespace logo
