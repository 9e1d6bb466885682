// What the program knows of one picture format, as one entry of the table of formats
// (picture_formats.h): the name a message gives its files, how a file is recognised as one by
// its first bytes (never its name), and how it is read, the format's own checks included.
//
// Plain C++ without Qt: the recognition is the same whether the import or a program that
// loads no picture library asks. A format read here (the Nokia files, NLM, OTB, WBMP) gives
// its pixels; a format decoded by Qt's reader gives the reader's name and whatever the reader
// needs to be held to, after every check of the file that can be made before decoding: no
// decoder sees a file whose header declares a side above logo::kLargestPictureSide, or that
// would make it set aside memory the bytes present do not fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "logo/pixel_grid.h"

namespace images {

// The most first bytes any format's recognition looks at; fewer when the file is shorter.
inline constexpr std::size_t kRecognitionBytes = 16;

// A kind of file as a message names it ("a GIF picture").
struct FileKind {
  std::string_view name;
  friend bool operator==(const FileKind&, const FileKind&) = default;
};

// A picture's width and height as a file declares them (a header's fields may hold more than
// any picture has).
struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// A file as the formats see it before any decoder runs.
struct FileStart {
  std::span<const std::uint8_t> bytes;  // its first bytes, at least the headers, or all of it
  std::uint64_t file_size = 0;          // the whole file's length
  int fd = -1;  // the file, open for reading, for what lies beyond bytes; -1 when there is none
};

// How a format that Qt decodes is to be decoded.
struct QtDecoding {
  const char* reader = nullptr;  // Qt's own name of the reader; never left for Qt to work out
  // True when the size the decoder will meet was held to the limit here, so that Qt need not
  // be asked for it (for some formats asking makes Qt read the whole file).
  bool size_checked = false;
  // Where the reader may leave pixels undrawn: the size of an image of 8-bit colour indexes,
  // every pixel colour 0, that the reader is to draw into (it must draw into that one image,
  // or the file is refused, since the pixels it skipped would be undefined).
  std::optional<PictureSize> canvas;
  // True when the library under Qt's reader writes its complaints to standard error itself,
  // past Qt's messages (libpng does), so that standard error is to stand on /dev/null while
  // it decodes.
  bool writes_to_standard_error = false;
};

struct FormatReading {
  enum class Outcome {
    kRead,          // grid holds the pixels
    kDecodeWithQt,  // the checks passed: qt says how to decode it
    kDamaged,       // not a file of the format after all, or damaged
    kTooLarge,      // size holds the sides refused
    kUnreadable,    // a read of the file failed
  };
  Outcome outcome = Outcome::kDamaged;
  logo::PixelGrid grid;
  QtDecoding qt;
  PictureSize size;

  static FormatReading Read(logo::PixelGrid grid) {
    return {Outcome::kRead, std::move(grid), {}, {}};
  }
  static FormatReading DecodeWithQt(const char* reader, bool size_checked = false,
                                    std::optional<PictureSize> canvas = std::nullopt) {
    return DecodeWithQt(QtDecoding{reader, size_checked, canvas, false});
  }
  static FormatReading DecodeWithQt(QtDecoding qt) {
    return {Outcome::kDecodeWithQt, {}, std::move(qt), {}};
  }
  static FormatReading Damaged() { return {}; }
  static FormatReading Unreadable() { return {Outcome::kUnreadable, {}, {}, {}}; }
  static FormatReading TooLarge(PictureSize size) { return {Outcome::kTooLarge, {}, {}, size}; }
};

struct PictureFormat {
  FileKind kind;
  // True when the file is one of this format; looks at file.bytes only.
  bool (*recognises)(const FileStart& file);
  // The file's pixels, or how Qt is to decode them, or why it is refused.
  FormatReading (*read)(const FileStart& file);
};

// True when either side is above logo::kLargestPictureSide.
bool IsBeyondSizeLimit(PictureSize size);

// Reads the file's bytes from offset into `into`: from file.bytes when they hold them, else
// from file.fd. The number read (fewer at the file's end), or nothing on a read error.
std::optional<std::size_t> ReadFileBytes(const FileStart& file, std::uint64_t offset,
                                         std::span<std::uint8_t> into);

// True when bytes begins with signature.
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature);

}  // namespace images
