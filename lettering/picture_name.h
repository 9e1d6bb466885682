// The name a picture lettered from text gets: the name given for it, or else its text.
//
// Both are converted from UTF-8 to Windows-1252 as names are (a character without a
// single-byte form becomes '?'), with no cut at a dot: the text is no file name. A name given
// that is longer than a picture name's 31 characters is refused; the text, its two lines
// joined by one space, is cut to 31.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lettering {

bool NameForTextPicture(std::optional<std::string_view> given_name, std::string_view first_line,
                        std::optional<std::string_view> second_line, std::string& name,
                        std::string& refusal);

}  // namespace lettering
