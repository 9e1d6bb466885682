// Decoding a picture file with Qt's reader for one named format, into dark and background
// pixels.
//
// Only the reader of the format given is used: Qt is never asked to work out the format
// itself. Unless the format's own checks held the size to the limit already, Qt's reader is
// asked for the size first; a width or height above logo::kLargestPictureSide is refused
// without decoding. A pixel is dark when it is opaque (alpha
// at least half) and its luminance (0.299 R + 0.587 G + 0.114 B) is below half; everything
// else is background. An animated picture gives its first frame. What Qt's reader says of
// the file on its own (libpng's warnings among them) never reaches standard error: the
// outcome says it.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include "images/formats/picture_format.h"
#include "logo/pixel_grid.h"

namespace images {

struct DecodedPicture {
  enum class Outcome {
    kDecoded,     // grid holds the pixels
    kUnreadable,  // not a picture of the format, or damaged
    kTooLarge,    // grid holds the declared width and height only, no pixels
  };
  Outcome outcome = Outcome::kUnreadable;
  logo::PixelGrid grid;
};

// device: open for reading, at the file's start; decoding: as the file's format says (see
// images/formats/picture_format.h).
DecodedPicture DecodeWithQt(QIODevice& device, const QtDecoding& decoding);

}  // namespace images
