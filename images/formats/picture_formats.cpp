/*
 * Picks the format of a file by asking each entry of a fixed table, in table order, whether it
 * recognises the file's first bytes and length. The first entry that does is the answer, so where
 * two tests could both match, the earlier row wins. RecognisedPictureKind wraps that lookup and
 * returns the format's kind.
 */
#include "images/formats/picture_formats.h"

#include <array>

#include "images/formats/bmp_format.h"
#include "images/formats/gif_format.h"
#include "images/formats/netpbm_formats.h"
#include "images/formats/nokia_graphic_formats.h"
#include "images/formats/png_format.h"
#include "images/formats/row_bitmap_formats.h"
#include "images/formats/xbm_format.h"

namespace images {
namespace {

constexpr std::array kPictureFormats = {
    &kNolFormat, &kNggFormat, &kNcgFormat, &kNlmFormat, &kOtbFormat, &kWbmpFormat, &kPngFormat,
    &kGifFormat, &kBmpFormat, &kPbmFormat, &kPgmFormat, &kPpmFormat, &kXbmFormat,
};

}  // namespace

const PictureFormat* PictureFormatOf(const FileStart& file) {
  for (const PictureFormat* format : kPictureFormats) {
    if (format->recognises(file)) {
      return format;
    }
  }
  return nullptr;
}

std::optional<FileKind> RecognisedPictureKind(std::span<const std::uint8_t> start,
                                              std::uint64_t file_size) {
  // Built without a descriptor, so the lookup rests on the bytes and the length alone.
  const PictureFormat* format = PictureFormatOf(FileStart{start, file_size});
  if (format == nullptr) {
    return std::nullopt;
  }
  return format->kind;
}

}  // namespace images
