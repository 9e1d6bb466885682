#include "images/formats/gif_format.h"

#include <cstddef>
#include <optional>

#include "logo/byte_order.h"

namespace images {
namespace {

// The signature and version (6), then the logical screen's width and height (2 each).
constexpr std::size_t kScreenSizeEnd = 10;

std::optional<PictureSize> DeclaredScreenSize(std::span<const std::uint8_t> start) {
  if (start.size() < kScreenSizeEnd) {
    return std::nullopt;
  }
  return PictureSize{logo::DecodeFixed16LittleEndian(start.subspan(6).first<2>()),
                     logo::DecodeFixed16LittleEndian(start.subspan(8).first<2>())};
}

FormatReading ReadGif(const FileStart& file) {
  const std::optional<PictureSize> screen = DeclaredScreenSize(file.bytes);
  if (screen && IsBeyondSizeLimit(*screen)) {
    return FormatReading::TooLarge(*screen);
  }
  return FormatReading::DecodeWithQt("gif", screen.has_value());
}

}  // namespace

constinit const PictureFormat kGifFormat = {.kind = {"a GIF picture"},
                                            .recognises =
                                                [](const FileStart& file) {
                                                  return StartsWith(file.bytes, "GIF87a") ||
                                                         StartsWith(file.bytes, "GIF89a");
                                                },
                                            .read = ReadGif};

}  // namespace images
