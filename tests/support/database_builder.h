// Backup databases for tests and fuzz targets, built byte by byte here rather than by the
// program's own writer, so that a fault in the writer cannot hide in the expectation.
//
// Plain C++ with no test framework, so that the fuzz targets can use it too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/logo_collection.h"
#include "logo/logo_record.h"
#include "tests/support/files.h"

namespace logo_test {

using StoredRecord = std::array<std::uint8_t, logo::kRecordBytes>;

// Appends the low `bytes` bytes of value, high byte first.
void AppendBigEndian(Bytes& out, std::uint64_t value, int bytes);

// A record's 158 bytes: name (cut to 31 bytes), zero bytes to the end of the name field,
// then the picture.
StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture);
// The same with a picture whose bytes all differ from those of another seed.
StoredRecord MakeStoredRecord(std::string_view name, std::uint8_t seed);

// The stored forms of a collection's records, in order, to compare with those a test built.
std::vector<StoredRecord> StoredFormsOf(const logo::LogoCollection& collection);

// 76 header bytes: the name "LogoferryDB" and its terminator, then bytes that differ from
// each other and from zero, so that a byte moved, dropped or rewritten shows.
Bytes SampleHeader();

// A database file as another program may write it: header, count, a record list of count
// entries and the gap (both filled with 0xA5, since a reader must not depend on them), the
// records, then trailing bytes.
Bytes DatabaseFile(std::span<const std::uint8_t> header, std::uint16_t count,
                   const std::vector<StoredRecord>& records, std::size_t trailing = 0);

// A database file as the program's save lays it out: header, the count, list entries with
// offset 80 + 8n + 158i and value 0x004004D2 + i, two zero bytes, the records.
Bytes DatabaseFileAsSaved(std::span<const std::uint8_t> header,
                          const std::vector<StoredRecord>& records);

}  // namespace logo_test
