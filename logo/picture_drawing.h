// A picture drawn in text, as logoscope-cli's show prints it and as a test shows what it
// expected: 14 lines of 72 characters, '#' dark and '.' background, each line ended by a
// line break.
#pragma once

#include <string>

#include "logo/logo_bitmap.h"

namespace logo {

std::string PictureDrawing(const LogoBitmap& picture);

}  // namespace logo
