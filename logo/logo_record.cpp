#include "logo/logo_record.h"

#include <algorithm>

namespace logo {

LogoRecord LogoRecord::FromName(std::string_view name, const LogoBitmap& picture) {
  LogoRecord record;
  const std::size_t length = std::min({name.size(), kMaxNameLength, name.find('\0')});
  std::copy_n(name.begin(), length, record.name_field.begin());
  record.picture = picture;
  return record;
}

LogoRecord LogoRecord::FromStoredForm(std::span<const std::uint8_t, kRecordBytes> stored) {
  LogoRecord record;
  std::copy_n(stored.begin(), kNameFieldBytes, record.name_field.begin());
  std::copy_n(stored.begin() + kNameFieldBytes, kPictureBytes, record.picture.bytes.begin());
  record.ClearAfterName();
  return record;
}

void LogoRecord::ClearAfterName() {
  const auto end = std::find(name_field.begin(), name_field.end(), std::uint8_t{0});
  std::fill(end, name_field.end(), std::uint8_t{0});
}

std::string LogoRecord::Name() const {
  return std::string(NameView());
}

std::string_view LogoRecord::NameView() const {
  // A byte-by-byte search: the record has often just been copied in, and a wide vector
  // search would wait on those stores.
  const auto end = std::find(name_field.begin(), name_field.end(), std::uint8_t{0});
  return {reinterpret_cast<const char*>(name_field.data()),
          static_cast<std::size_t>(end - name_field.begin())};
}

std::array<std::uint8_t, kRecordBytes> LogoRecord::StoredForm() const {
  std::array<std::uint8_t, kRecordBytes> stored{};
  std::copy(name_field.begin(), name_field.end(), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + kNameFieldBytes);
  return stored;
}

}  // namespace logo
