// GIF files (87a and 89a) as an entry of the table of formats: recognised by their signature,
// decoded by Qt's "gif" reader, which gives the first frame. The size the logical screen
// declares is read here and a side above the limit refused before decoding (asking Qt for
// the size would make it scan the whole file).
#pragma once

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kGifFormat;

}  // namespace images
