// A picture drawn in text as show prints it: 14 lines of 72 characters, '#' dark and '.'
// background, each line ended by a line break.
#pragma once

#include <string>

#include "logo/logo_bitmap.h"

namespace cli {

std::string PictureDrawing(const logo::LogoBitmap& picture);

}  // namespace cli
