// Reading any file the import takes (a Nokia graphic file or a picture file) into the 72 x 14
// picture, without touching a store or telling the user anything: the caller shows the
// failure's text. ImportPictureFile (import_picture_file.h) is this plus the import's steps.
#pragma once

#include <optional>
#include <string>

#include "logo/logo_bitmap.h"

namespace images {

struct PictureFileReading {
  std::optional<logo::LogoBitmap> picture;  // the picture read, or nothing
  std::string failure;                      // without a picture: the single-byte text to show
};

// The kind is decided by content (images/formats/picture_formats.h). Failures:
// not a regular file that opens, or a read error: "Couldn't open file."; no kind, or a damaged
// file (a short NLM among them): "No valid Pix file."; a size the size rules refuse
// (logo/picture_fit.h), or a declared side above 4,096 (refused before decoding): the size
// message naming the file.
PictureFileReading ReadPictureFile(const std::string& path);

}  // namespace images
