// The texts of the lettering's refusals (text_picture.h), each in one place; each {} is filled
// in by logo::messages::Fill. The sheet's caption font tells kCouldNotReadFont too.
#pragma once

#include <string_view>

namespace lettering::messages {

inline constexpr std::string_view kUnknownFont = "There is no font named \"{}\"; the fonts are {}.";
inline constexpr std::string_view kCouldNotReadFont =
    "Couldn't read the font file {}, which the package {} installs.";
inline constexpr std::string_view kFontLacksCharacter = "The font {} has no character {}.";
inline constexpr std::string_view kTextTooWideSmallerFits =
    "The text is {} pixels wide in the font {}, wider than the picture's 72; the font {} would "
    "fit it.";
inline constexpr std::string_view kTextTooWideNoFontFits =
    "The text is {} pixels wide in the font {}, wider than the picture's 72, and no font fits it.";
inline constexpr std::string_view kFontTakesOneLine =
    "The font {} is {} rows high and takes one line; two lines take the fonts {}.";
inline constexpr std::string_view kTextDrawsNothing = "The text draws no pixels.";

}  // namespace lettering::messages
