#include "logo/logo_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

namespace {

// The length of the name in a name field: the bytes before its first zero, all 32 when it
// has none, looked at eight bytes at a time. In a word w, ~(((w & 0x7F..7F) + 0x7F..7F) | w |
// 0x7F..7F) has the high bit set in exactly the bytes that are zero (no carry crosses a byte),
// whatever the byte order.
std::size_t NameLength(const std::array<std::uint8_t, kNameFieldBytes>& field) {
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  for (std::size_t at = 0; at < kNameFieldBytes; at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, field.data() + at, sizeof word);
    if (const std::uint64_t zeros = ~(((word & kLowBits) + kLowBits) | word | kLowBits);
        zeros != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(zeros)
                                                                 : std::countl_zero(zeros);
      return at + static_cast<std::size_t>(bit / 8);
    }
  }
  return kNameFieldBytes;
}
static_assert(kNameFieldBytes % sizeof(std::uint64_t) == 0);

}  // namespace

std::size_t LogoRecord::ClearAfterName() {
  if constexpr (std::endian::native != std::endian::little) {
    const std::size_t length = NameLength(name_field);
    std::fill(name_field.begin() + static_cast<std::ptrdiff_t>(length), name_field.end(),
              std::uint8_t{0});
    return length;
  }
  // A load makes every record this way, so the field is looked at a word at a time and
  // written only where a byte after the terminator is not zero already, which in the files
  // the handheld writes it always is.
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  std::size_t length = kNameFieldBytes;
  for (std::size_t at = 0; at < kNameFieldBytes; at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, name_field.data() + at, sizeof word);
    std::uint64_t kept = word;
    if (length < kNameFieldBytes) {
      kept = 0;
    } else if (const std::uint64_t zeros = ~(((word & kLowBits) + kLowBits) | word | kLowBits);
               zeros != 0) {
      // The terminator is the lowest zero byte; the bytes below it are the name's.
      const int terminator_bit = std::countr_zero(zeros) & ~7;
      length = at + static_cast<std::size_t>(terminator_bit / 8);
      kept = terminator_bit == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - terminator_bit));
    }
    if (kept != word) {
      std::memcpy(name_field.data() + at, &kept, sizeof kept);
    }
  }
  return length;
}

std::string_view LogoRecord::NameViewOfLength(std::size_t length) const {
  return {reinterpret_cast<const char*>(name_field.data()), length};
}

std::string LogoRecord::Name() const {
  return std::string(NameView());
}

std::string_view LogoRecord::NameView() const {
  return {reinterpret_cast<const char*>(name_field.data()), NameLength(name_field)};
}

std::array<std::uint8_t, kRecordBytes> LogoRecord::StoredForm() const {
  std::array<std::uint8_t, kRecordBytes> stored{};
  std::copy(name_field.begin(), name_field.end(), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + kNameFieldBytes);
  return stored;
}

}  // namespace logo
