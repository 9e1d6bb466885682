// Netpbm's PBM, PGM and PPM files, plain and raw, as entries of the table of formats:
// recognised by "P" and one of the format's two digits followed by the white space that ends
// the magic number, decoded by Qt's "pbm", "pgm" and "ppm" readers, which learn the size from
// the header alone.
#pragma once

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kPbmFormat;
extern const PictureFormat kPgmFormat;
extern const PictureFormat kPpmFormat;

}  // namespace images
