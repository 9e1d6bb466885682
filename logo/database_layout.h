// The byte layout of the backup database LogoferryDB.PDB, a Palm OS record database, as this
// program reads and writes it. All numbers are big-endian.
//
//   offset        bytes     field
//   0             76        header, kept verbatim; the load interprets none of it:
//     0           32          the database's name, ended by a zero byte
//     60          4           type
//     64          4           creator
//   76            2         record count n
//   78            8 x n     record list: offset of record i, then 0x004004D2 + i
//                           (attribute byte 0, unique ID 0x4004D2 + i)
//   78 + 8n       2         gap, two zero bytes
//   80 + 8n       158 x n   the records' stored forms, back to back, in collection order
//
// Reading finds the records by position, not through the list: they run from 80 + 8n to the
// end of the file, whatever n says, and a partial record at the end is not one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "logo/logo_collection.h"
#include "logo/logo_record.h"

namespace logo {

inline constexpr std::size_t kDatabaseHeaderBytes = 76;
inline constexpr std::size_t kHeaderNameBytes = 32;
inline constexpr std::size_t kHeaderTypeOffset = 60;
inline constexpr std::size_t kHeaderCreatorOffset = 64;
inline constexpr std::size_t kHeaderFourCharacterBytes = 4;
inline constexpr std::size_t kRecordCountBytes = 2;
inline constexpr std::size_t kRecordListEntryBytes = 8;
inline constexpr std::size_t kRecordListGapBytes = 2;
// The header and the count: a file shorter than this is no backup database.
inline constexpr std::size_t kDatabasePrefixBytes = kDatabaseHeaderBytes + kRecordCountBytes;
// The count is stored in 16 bits, so no database holds more records than this.
inline constexpr std::size_t kMaxDatabaseRecords = 0xFFFF;
// Record-list entry i carries this value plus i: attribute byte 0, unique ID 0x4004D2 + i.
inline constexpr std::uint32_t kFirstRecordListValue = 0x004004D2;

using DatabaseHeader = std::array<std::uint8_t, kDatabaseHeaderBytes>;

// Where the records begin in a database whose count is n: after the header, the count, the
// list and the gap.
constexpr std::size_t RecordsOffset(std::size_t count) {
  return kDatabasePrefixBytes + kRecordListEntryBytes * count + kRecordListGapBytes;
}

// The record count n stored in a database that begins with prefix.
std::uint16_t StoredRecordCount(std::span<const std::uint8_t, kDatabasePrefixBytes> prefix);

// The whole database file for header and the records of collection, in the layout above.
// The collection must hold at most kMaxDatabaseRecords records.
std::vector<std::uint8_t> EncodeDatabase(const DatabaseHeader& header,
                                         const LogoCollection& collection);

}  // namespace logo
