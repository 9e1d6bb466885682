// The phone formats of a few header bytes and rows of bits as entries of the table of
// formats: NLM by its signature, and OTB and WBMP, which have none, only when the header is
// well formed and the length exactly what it calls for. Their layouts (and writers) are in
// logo/ (nlm_file.h, otb_file.h, wbmp_file.h, on row_bitmap.h); they are read here without
// any decoder, and only what the header calls for is read.
#pragma once

#include "images/formats/picture_format.h"

namespace images {

// Damaged or short NLM files too, which its reading then refuses.
extern const PictureFormat kNlmFormat;
extern const PictureFormat kOtbFormat;
// Type 0.
extern const PictureFormat kWbmpFormat;

}  // namespace images
