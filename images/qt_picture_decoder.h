// Decoding a picture file with Qt's reader for one named format, into dark and background
// pixels.
//
// Only the reader of the format given is used: Qt is never asked to work out the format
// itself. The size the header declares is read first; a width or height above
// kLargestPictureSide is refused without decoding. A pixel is dark when it is opaque (alpha
// at least half) and its luminance (0.299 R + 0.587 G + 0.114 B) is below half; everything
// else is background. An animated picture gives its first frame.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include "logo/pixel_grid.h"

namespace logo {

struct DecodedPicture {
  enum class Outcome {
    kDecoded,     // grid holds the pixels
    kUnreadable,  // not a picture of the format, or damaged
    kTooLarge,    // grid holds the declared width and height only, no pixels
  };
  Outcome outcome = Outcome::kUnreadable;
  PixelGrid grid;
};

// device: open for reading, at the file's start. format: Qt's name for it ("png", "gif").
// size_checked: the caller has read the declared size from the header itself and refused a
// side above the limit, so Qt is not asked for it (for GIF, asking makes Qt scan the file).
// canvas: unless null, the image of the size and format the reader makes, holding what the
// pixels the file leaves undrawn are to be; when the reader draws elsewhere, the file is
// unreadable, since those pixels would be undefined.
DecodedPicture DecodeWithQt(QIODevice& device, const QByteArray& format, bool size_checked,
                            QImage canvas = {});

}  // namespace logo
