#include "logo/logoferry_header.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "logo/byte_order.h"

namespace logo {
namespace {

// Palm OS header attribute: the desktop should back the database up at each sync.
constexpr std::uint16_t kAttributeBackup = 0x0008;
constexpr std::uint16_t kVersion = 1;
// Above every unique ID a save hands out for a collection of a few hundred pictures.
constexpr std::uint32_t kUniqueIdSeed = 0x00400600;
// From 1904-01-01 to 1970-01-01, the system clock's epoch.
constexpr std::chrono::seconds kPalmEpochBeforeUnix{2'082'844'800};

template <std::size_t Offset, std::size_t Width>
std::span<std::uint8_t, Width> Field(DatabaseHeader& header) {
  static_assert(Offset + Width <= kDatabaseHeaderBytes);
  return std::span<std::uint8_t, Width>(header.data() + Offset, Width);
}

void CopyText(std::span<std::uint8_t> field, std::string_view text) {
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

}  // namespace

std::uint32_t PalmDate(std::chrono::system_clock::time_point time) {
  const auto since_1904 =
      std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()) +
      kPalmEpochBeforeUnix;
  return static_cast<std::uint32_t>(since_1904.count());
}

DatabaseHeader LogoferryHeader(const HeaderDates& dates, std::uint32_t modification_number) {
  DatabaseHeader header{};
  CopyText(Field<0, 32>(header), "LogoferryDB");  // zero-filled after the name
  EncodeFixed16(Field<32, 2>(header), kAttributeBackup);
  EncodeFixed16(Field<34, 2>(header), kVersion);
  EncodeFixed32(Field<36, 4>(header), dates.created);
  EncodeFixed32(Field<40, 4>(header), dates.modified);
  EncodeFixed32(Field<44, 4>(header), dates.last_backup);
  EncodeFixed32(Field<48, 4>(header), modification_number);
  // No application-info or sort-info block (offsets 52 and 56 stay 0): the records follow
  // the record list directly, as the program expects.
  CopyText(Field<60, 4>(header), "Logo");  // type
  CopyText(Field<64, 4>(header), "LgFy");  // creator
  EncodeFixed32(Field<68, 4>(header), kUniqueIdSeed);
  // Offset 72, the next record list, stays 0: there is only one.
  return header;
}

}  // namespace logo
