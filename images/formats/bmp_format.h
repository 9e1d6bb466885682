// BMP files, every bit depth, as an entry of the table of formats: recognised by "BM", decoded
// by Qt's "bmp" reader after what the headers say is checked here.
//
// The size: the info header's (a negative height is a top-down picture of that height; the
// old 12-byte header has 16-bit sides), refused above the limit before decoding.
//
// The rows: Qt's BMP reader stops at the first row a file cut short does not hold and gives
// the picture with the rows it never read left as whatever its memory held; and in a
// run-length compressed picture (RLE4, RLE8) it leaves every pixel the runs skip so. An
// uncompressed BMP must therefore hold every row its header calls for, or it is a damaged
// file; a run-length one is drawn on a canvas filled with colour 0 of its colour table, which
// Qt's reader draws into when the canvas has the size and format it would make (Qt's image
// reading reuses such an image). A header too short or too odd to say is left for Qt's reader
// to refuse.
#pragma once

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kBmpFormat;

}  // namespace images
