#include "tools/sample_database_header.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "logo/byte_order.h"

namespace tools {
namespace {

// Palm OS header attribute: the desktop should back the database up at each sync.
constexpr std::uint16_t kAttributeBackup = 0x0008;
constexpr std::uint16_t kVersion = 1;
// Dates count seconds since 1904-01-01.
constexpr std::uint32_t kCreated = 0xBA975198;     // 2003-03-14 09:30
constexpr std::uint32_t kModified = 0xBB01424C;    // 2003-06-02 18:05
constexpr std::uint32_t kLastBackup = 0xBB000BC0;  // 2003-06-01 20:00
constexpr std::uint32_t kModificationNumber = 12;
// Above every unique ID a save hands out for a collection of a few hundred pictures.
constexpr std::uint32_t kUniqueIdSeed = 0x00400600;

template <std::size_t Offset, std::size_t Width>
std::span<std::uint8_t, Width> Field(std::array<std::uint8_t, logo::kDatabaseHeaderBytes>& header) {
  static_assert(Offset + Width <= logo::kDatabaseHeaderBytes);
  return std::span<std::uint8_t, Width>(header.data() + Offset, Width);
}

void CopyText(std::span<std::uint8_t> field, std::string_view text) {
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

}  // namespace

std::array<std::uint8_t, logo::kDatabaseHeaderBytes> SampleDatabaseHeader() {
  std::array<std::uint8_t, logo::kDatabaseHeaderBytes> header{};
  CopyText(Field<0, 32>(header), "LogoferryDB");  // zero-filled after the name
  logo::EncodeFixed16(Field<32, 2>(header), kAttributeBackup);
  logo::EncodeFixed16(Field<34, 2>(header), kVersion);
  logo::EncodeFixed32(Field<36, 4>(header), kCreated);
  logo::EncodeFixed32(Field<40, 4>(header), kModified);
  logo::EncodeFixed32(Field<44, 4>(header), kLastBackup);
  logo::EncodeFixed32(Field<48, 4>(header), kModificationNumber);
  // No application-info or sort-info block (offsets 52 and 56 stay 0): the records follow
  // the record list directly, as the program expects.
  CopyText(Field<60, 4>(header), "Logo");  // type
  CopyText(Field<64, 4>(header), "LgFy");  // creator
  logo::EncodeFixed32(Field<68, 4>(header), kUniqueIdSeed);
  // Offset 72, the next record list, stays 0: there is only one.
  return header;
}

}  // namespace tools
