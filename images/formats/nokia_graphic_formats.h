// The Nokia phone-graphics files as entries of the table of formats: operator logos (NOL) and
// group and caller graphics (NGG, NCG), recognised by their signatures exactly as the Nokia
// import reads them and read by the same reader (logo/graphic_file.h), always as 72 x 14.
#pragma once

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kNolFormat;
extern const PictureFormat kNggFormat;
extern const PictureFormat kNcgFormat;

}  // namespace images
