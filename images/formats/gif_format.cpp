#include "images/formats/gif_format.h"

#include <array>
#include <cstddef>
#include <optional>

#include "logo/byte_order.h"

namespace images {
namespace {

// The signature and version (6), the logical screen's width and height (2 each), its flags,
// background colour and aspect ratio (1 each).
constexpr std::size_t kScreenSizeEnd = 10;
constexpr std::uint64_t kHeaderBytes = 13;
constexpr std::uint8_t kHasColourTable = 0x80;
// The blocks after the header, by their first byte.
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImageDescriptor = 0x2C;
// An image descriptor after its first byte: left, top, width and height (2 each), flags.
constexpr std::size_t kDescriptorBytes = 9;

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return logo::DecodeFixed16LittleEndian(bytes.subspan(at).first<2>());
}

std::optional<PictureSize> DeclaredScreenSize(std::span<const std::uint8_t> start) {
  if (start.size() < kScreenSizeEnd) {
    return std::nullopt;
  }
  return PictureSize{Le16(start, 6), Le16(start, 8)};
}

// The size in bytes of a colour table the flags call for, or 0.
std::uint64_t ColourTableBytes(std::uint8_t flags) {
  return (flags & kHasColourTable) != 0 ? 3 * (std::uint64_t{2} << (flags & 0x07)) : 0;
}

struct FirstFrame {
  enum class Outcome {
    kFound,
    kNone,        // no image descriptor before the trailer, the file's end or a damaged block
    kUnreadable,  // a read of the file failed
  };
  Outcome outcome = Outcome::kNone;
  PictureSize offset;
  PictureSize size;
};

FirstFrame Unreadable() {
  return {FirstFrame::Outcome::kUnreadable, {}, {}};
}

// The first frame's image descriptor, found as a decoder finds it: past the header and its
// colour table, skipping each extension by the lengths of its sub-blocks.
FirstFrame FindFirstFrame(const FileStart& file) {
  std::array<std::uint8_t, kHeaderBytes> header{};
  const std::optional<std::size_t> got_header = ReadFileBytes(file, 0, header);
  if (!got_header) {
    return Unreadable();
  }
  if (*got_header != header.size()) {
    return {};
  }
  std::uint64_t at = kHeaderBytes + ColourTableBytes(header[10]);
  while (true) {
    std::array<std::uint8_t, 2> block{};  // its first byte, and an extension's label
    const std::optional<std::size_t> got = ReadFileBytes(file, at, block);
    if (!got) {
      return Unreadable();
    }
    if (*got == 0) {
      return {};
    }
    if (block[0] == kImageDescriptor) {
      std::array<std::uint8_t, kDescriptorBytes> descriptor{};
      const std::optional<std::size_t> got_descriptor = ReadFileBytes(file, at + 1, descriptor);
      if (!got_descriptor) {
        return Unreadable();
      }
      if (*got_descriptor != descriptor.size()) {
        return {};
      }
      return {FirstFrame::Outcome::kFound,
              {Le16(descriptor, 0), Le16(descriptor, 2)},
              {Le16(descriptor, 4), Le16(descriptor, 6)}};
    }
    if (block[0] != kExtension || *got != block.size()) {
      return {};  // the trailer, or a block no decoder reads on from
    }
    at += block.size();
    // Sub-blocks: a length byte and that many bytes, until a length of 0.
    while (true) {
      std::array<std::uint8_t, 1> length{};
      const std::optional<std::size_t> got_length = ReadFileBytes(file, at, length);
      if (!got_length) {
        return Unreadable();
      }
      if (*got_length == 0) {
        return {};
      }
      at += 1 + std::uint64_t{length[0]};
      if (length[0] == 0) {
        break;
      }
    }
  }
}

// Qt's reader makes its picture the logical screen's size, and where a side of the screen
// is 0, the first frame's reach on that side (its offset and its size) instead; the frame is
// then drawn into it. Both that size and the frame's own are held to the limit.
FormatReading ReadGif(const FileStart& file) {
  const std::optional<PictureSize> screen = DeclaredScreenSize(file.bytes);
  if (!screen) {
    return FormatReading::DecodeWithQt("gif");
  }
  if (IsBeyondSizeLimit(*screen)) {
    return FormatReading::TooLarge(*screen);
  }
  const FirstFrame frame = FindFirstFrame(file);
  switch (frame.outcome) {
    case FirstFrame::Outcome::kFound:
      break;
    case FirstFrame::Outcome::kNone:
      return FormatReading::DecodeWithQt("gif", true);  // which refuses it
    case FirstFrame::Outcome::kUnreadable:
      return FormatReading::Unreadable();
  }
  const PictureSize made{
      screen->width != 0 ? screen->width : frame.offset.width + frame.size.width,
      screen->height != 0 ? screen->height : frame.offset.height + frame.size.height};
  if (IsBeyondSizeLimit(made)) {
    return FormatReading::TooLarge(made);
  }
  if (IsBeyondSizeLimit(frame.size)) {
    return FormatReading::TooLarge(frame.size);
  }
  return FormatReading::DecodeWithQt("gif", true);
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
