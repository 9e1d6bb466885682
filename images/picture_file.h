// Reading any file the import takes (a Nokia graphic file or a picture file) into the 72 x 14
// picture, without touching a store or telling the user anything: the caller tells the
// outcome. ImportPictureFile (import_picture_file.h) is this plus the import's steps.
#pragma once

#include <string>

#include "logo/import_outcome.h"

namespace images {

// The kind is decided by content (images/formats/picture_formats.h). Failures: the open
// (kCouldNotOpen, kNotRegularFile) or a read error (kCouldNotRead); no kind, or a damaged file
// (a short NLM among them): kNotValid; a size the size rules refuse (logo/picture_fit.h), or a
// declared side above 4,096 (refused before decoding): kSizeRefused with the size.
logo::PictureReading ReadPictureFile(const std::string& path);

}  // namespace images
