#include "logo/database_layout.h"

#include <algorithm>
#include <cassert>

#include "logo/byte_order.h"

namespace logo {

std::uint16_t StoredRecordCount(std::span<const std::uint8_t, kDatabasePrefixBytes> prefix) {
  return DecodeFixed16(prefix.subspan<kDatabaseHeaderBytes, kRecordCountBytes>());
}

std::vector<std::uint8_t> EncodeDatabase(const DatabaseHeader& header,
                                         const LogoCollection& collection) {
  const auto count = static_cast<std::size_t>(collection.Count());
  assert(count <= kMaxDatabaseRecords);
  const std::size_t records_offset = RecordsOffset(count);
  // Every byte is appended once, none cleared first: at 65,535 records the file is 10.9 MB.
  std::vector<std::uint8_t> file;
  file.reserve(records_offset + kRecordBytes * count);

  file.insert(file.end(), header.begin(), header.end());
  std::array<std::uint8_t, kRecordCountBytes> stored_count{};
  EncodeFixed16(stored_count, static_cast<std::uint16_t>(count));
  file.insert(file.end(), stored_count.begin(), stored_count.end());
  for (std::size_t i = 0; i < count; ++i) {
    std::array<std::uint8_t, kRecordListEntryBytes> entry{};
    EncodeFixed32(std::span(entry).first<4>(),
                  static_cast<std::uint32_t>(records_offset + kRecordBytes * i));
    EncodeFixed32(std::span(entry).subspan<4, 4>(),
                  kFirstRecordListValue + static_cast<std::uint32_t>(i));
    file.insert(file.end(), entry.begin(), entry.end());
  }
  file.insert(file.end(), kRecordListGapBytes, std::uint8_t{0});
  // A record in memory is its stored form (logo_collection.cpp), so the records go out as
  // the runs they are kept in.
  for (const std::span<const std::uint8_t> run : collection.StoredRuns()) {
    file.insert(file.end(), run.begin(), run.end());
  }
  return file;
}

}  // namespace logo
