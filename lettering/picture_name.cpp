/*
 * The name comes from the given name when there is one, otherwise from the text. Only a given name
 * can be refused, and then refusal holds the message.
 */
#include "lettering/picture_name.h"

#include "logo/logo_record.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace lettering {

bool NameForTextPicture(std::optional<std::string_view> given_name, std::string_view first_line,
                        std::optional<std::string_view> second_line, std::string& name,
                        std::string& refusal) {
  if (given_name) {
    std::string converted = logo::Utf8ToWindows1252(*given_name);
    // The length is checked after conversion, since conversion changes the byte count: two UTF-8
    // bytes for "é" become one.
    if (converted.size() > logo::kMaxNameLength) {
      refusal = logo::messages::Fill(logo::messages::kNameTooLong,
                                     {*given_name, std::to_string(converted.size())});
      return false;
    }
    name = std::move(converted);
    return true;
  }
  std::string text(first_line);
  if (second_line) {
    text += ' ';
    text += *second_line;
  }
  // Text longer than the limit is cut without a refusal.
  name = logo::Utf8ToWindows1252(text).substr(0, logo::kMaxNameLength);
  return true;
}

}  // namespace lettering
