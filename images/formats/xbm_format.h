// XBM files as an entry of the table of formats: recognised by "#define" at the start,
// decoded by Qt's "xbm" reader (set bits dark), which learns the size from the defines alone.
#pragma once

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kXbmFormat;

}  // namespace images
