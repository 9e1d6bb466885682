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
  // The header, the count, the list and the gap are written in place; the records, nearly
  // all of the file, are appended without being cleared first.
  std::vector<std::uint8_t> file;
  file.reserve(records_offset + kRecordBytes * count);
  file.resize(records_offset);

  const std::span<std::uint8_t> out(file);
  std::copy(header.begin(), header.end(), out.begin());
  EncodeFixed16(out.subspan<kDatabaseHeaderBytes, kRecordCountBytes>(),
                static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const std::span<std::uint8_t> entry =
        out.subspan(kDatabasePrefixBytes + kRecordListEntryBytes * i, kRecordListEntryBytes);
    EncodeFixed32(entry.first<4>(), static_cast<std::uint32_t>(records_offset + kRecordBytes * i));
    EncodeFixed32(entry.subspan<4, 4>(), kFirstRecordListValue + static_cast<std::uint32_t>(i));
  }
  // The gap's two bytes stay zero.
  // A record in memory is its stored form (logo_collection.cpp), so the records go out as
  // the runs they are kept in.
  for (const std::span<const std::uint8_t> run : collection.StoredRuns()) {
    file.insert(file.end(), run.begin(), run.end());
  }
  return file;
}

}  // namespace logo
