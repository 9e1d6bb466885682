/*
 * Converts a logo record between its name and picture and its stored form, which is the name
 * field's bytes followed by the picture's bytes.
 */
#include "logo/record.h"

#include <algorithm>

namespace logo {

LogoRecord LogoRecord::FromName(std::string_view name, const LogoBitmap& picture) {
  LogoRecord record;
  // The name is cut at its first NUL, at kMaxNameLength or at its end, whichever is first. With no
  // NUL, find gives npos, which never wins the min. For example, "AB\0C" keeps 2 bytes.
  const std::size_t length = std::min({name.size(), kMaxNameLength, name.find('\0')});
  std::copy_n(name.begin(), length, record.name_field.begin());
  record.picture = picture;
  return record;
}

LogoRecord LogoRecord::FromStoredForm(std::span<const std::uint8_t, kRecordBytes> stored) {
  LogoRecord record;
  std::copy_n(stored.begin(), kNameFieldBytes, record.name_field.begin());
  std::copy_n(stored.begin() + kNameFieldBytes, kPictureBytes, record.picture.bytes.begin());
  return record;
}

std::string LogoRecord::Name() const {
  // The name ends at the first zero byte, or at the field's end when it has none.
  const auto end = std::find(name_field.begin(), name_field.end(), std::uint8_t{0});
  return std::string(name_field.begin(), end);
}

std::array<std::uint8_t, kRecordBytes> LogoRecord::StoredForm() const {
  // Zeroed, so that any byte the copies leave unset is 0.
  std::array<std::uint8_t, kRecordBytes> stored{};
  std::copy(name_field.begin(), name_field.end(), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + kNameFieldBytes);
  return stored;
}

}  // namespace logo
