// The one table of the picture formats an import reads, beside the Nokia files: how each is
// recognised by the file's content (never its name) and how it is read. A new format is one
// entry here and one reader.
//
// Order: the three Nokia signatures come first, exactly as the Nokia import reads them (the
// caller checks them before this table); then NLM by its signature, OTB and WBMP (which have
// none) only when the header is well formed and the length exactly what it calls for; then
// each other picture format by its own signature. A file that is none of them has no format:
// no installed image plugin is ever asked to guess, since some (TGA, for one) take almost any
// bytes.
#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <span>

#include "images/declared_size.h"
#include "logo/row_bitmap.h"

namespace logo {

// start: the file's first bytes (at least the header, or the whole file when it is shorter);
// file_size: the whole file's length.
using StartOfFile = std::span<const std::uint8_t>;

struct PictureFormat {
  // True when the file is one of this format.
  bool (*recognises)(StartOfFile start, std::uint64_t file_size);

  // A format read here without Qt, in rows of bits: the layout of its rows, or nothing for a
  // damaged or short file, which is then refused.
  std::optional<RowBitmapLayout> (*row_bitmap_layout)(StartOfFile start,
                                                      std::uint64_t file_size) = nullptr;

  // Otherwise, Qt's own name of the reader that decodes it (never left for Qt to work out),
  // and, where that reader would read beyond the header to learn the size, the size the header
  // declares, so that an oversized picture is refused before decoding.
  const char* qt_reader = nullptr;
  std::optional<DeclaredSize> (*declared_size)(StartOfFile start) = nullptr;
  // And where that reader sets aside memory by a length the file declares before it reads
  // what the length counts, the check that every such length lies within the file.
  // first_bytes: those read (the whole file when it is small); the rest is read from fd.
  DeclaredLengths (*declared_lengths)(std::span<const std::uint8_t> first_bytes, int fd,
                                      std::uint64_t file_size) = nullptr;
  // And where that reader may leave pixels undrawn, the blank image it is to draw into, or a
  // null image when this file needs none.
  QImage (*canvas)(StartOfFile start) = nullptr;
};

// The format of the file whose first bytes are start, or nullptr when it is none of them.
const PictureFormat* PictureFormatOf(StartOfFile start, std::uint64_t file_size);

}  // namespace logo
