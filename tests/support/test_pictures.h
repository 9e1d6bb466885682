// Pictures for tests: one drawn from a rule of which pixels are dark, and a picture written
// out as text, the way `logoscope-cli show` prints it, so that a failing comparison shows the
// two pictures side by side.
#pragma once

#include <functional>
#include <string>

#include "logo/logo_bitmap.h"

namespace logo_test {

// The 72 x 14 picture whose pixel (row, column) is dark exactly where is_dark says so.
logo::LogoBitmap PictureWhere(const std::function<bool(int row, int column)>& is_dark);

// The picture whose every pixel is dark.
logo::LogoBitmap AllDarkPicture();

}  // namespace logo_test
