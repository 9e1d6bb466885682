// A picture the wrong way round: one whose dark pixels were meant as background. Collections
// of logos hold such pictures (a tool that took white for set bits), and a phone then shows
// a dark bar with the logo cut out of it.
#pragma once

#include "logo/logo_bitmap.h"

namespace logo {

// picture with every dark pixel background and every background pixel dark.
LogoBitmap InvertedPicture(const LogoBitmap& picture);

// Whether more than half of picture's 1,008 pixels are dark: a logo is drawn dark on the
// display's background, so such a picture is probably the wrong way round.
bool IsMostlyDark(const LogoBitmap& picture);

}  // namespace logo
