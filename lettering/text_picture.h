// DrawTextPicture: a picture lettered from one or two lines of text in one of the bitmap fonts.
//
// One line takes the picture's 14 rows, two lines 7 rows each, so a second line needs a font
// of at most 7 rows. Every character is drawn from the font or the whole text is refused,
// naming the first character the font lacks (control characters are never drawn). A line
// wider than the picture's 72 columns is refused with its width, naming the largest smaller
// font that would take the text, if any. A text that draws no pixel at all is refused too.
// On a refusal the picture is left as it was and refusal holds the one sentence to tell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lettering/text_layout.h"
#include "logo/logo_bitmap.h"

namespace lettering {

struct TextPictureRequest {
  std::string_view first_line;  // UTF-8, as typed
  std::optional<std::string_view> second_line;
  // A name from BitmapFonts(); by default kDefaultOneLineFont for one line and
  // kDefaultTwoLineFont for two.
  std::optional<std::string_view> font_name;
  Alignment alignment = Alignment::kCenter;
};

bool DrawTextPicture(const TextPictureRequest& request, logo::LogoBitmap& picture,
                     std::string& refusal);

// The fonts' names joined by ", ", those taking two lines only when two_lines_only is set.
std::string FontNames(bool two_lines_only);

}  // namespace lettering
