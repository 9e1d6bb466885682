#include "logo/logo_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
  // A load makes every record this way, so the whole field is looked at in two vector
  // compares, without a branch on the name's length, and written only when a byte after the
  // terminator is not zero already, which in the files the handheld writes it always is.
  const __m128i zero = _mm_setzero_si128();
  auto* const halves = reinterpret_cast<__m128i*>(name_field.data());
  const __m128i low = _mm_loadu_si128(halves);
  const __m128i high = _mm_loadu_si128(halves + 1);
  // Bit i is set where byte i of the field is zero.
  const auto zeros = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero))) |
                     static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero)))
                         << 16;
  if (zeros == 0) {
    return kNameFieldBytes;
  }
  const auto length = static_cast<std::size_t>(std::countr_zero(zeros));
  const std::uint32_t from_terminator = ~std::uint32_t{0} << length;
  if ((zeros & from_terminator) == from_terminator) {
    return length;
  }
  // 32 bytes of this row from offset 32 - length are 0xFF for the name's bytes, 0 after.
  static constexpr auto kKeepRow = [] {
    std::array<std::uint8_t, 2 * kNameFieldBytes> row{};
    std::fill_n(row.begin(), kNameFieldBytes, std::uint8_t{0xFF});
    return row;
  }();
  const auto* const keep =
      reinterpret_cast<const __m128i*>(kKeepRow.data() + kNameFieldBytes - length);
  _mm_storeu_si128(halves, _mm_and_si128(low, _mm_loadu_si128(keep)));
  _mm_storeu_si128(halves + 1, _mm_and_si128(high, _mm_loadu_si128(keep + 1)));
  return length;
#else
  const std::size_t length = NameLength(name_field);
  std::fill(name_field.begin() + static_cast<std::ptrdiff_t>(length), name_field.end(),
            std::uint8_t{0});
  return length;
#endif
}

void MakeFromStoredForms(std::span<LogoRecord> records, std::span<std::uint8_t> name_lengths) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t length = records[i].ClearAfterName();
    if (!name_lengths.empty()) {
      name_lengths[i] = static_cast<std::uint8_t>(length);
    }
  }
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
