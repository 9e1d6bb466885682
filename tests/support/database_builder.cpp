/*
 * Builds backup database bytes and records by hand. AppendBigEndian writes every multi-byte
 * number, StoredRecordOf lays out one record, and DatabaseFile and DatabaseFileAsSaved join a
 * header, a count, a record list and the records. Nothing here reads files or calls the program's
 * writer; StoredFormsOf is the one way back from a loaded collection.
 */
#include "tests/support/database_builder.h"

#include <algorithm>
#include <string_view>

namespace logo_test {

void AppendBigEndian(Bytes& out, std::uint64_t value, int bytes) {
  // The shift starts at the highest byte kept and steps down by 8, so value 0x1234 with bytes 2
  // pushes 0x12 and then 0x34. The cast drops any bits above the low `bytes` bytes.
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture) {
  // The value-initialised array is all zero, so the name stays terminated and the rest of the name
  // field is zero, however short the name is.
  StoredRecord stored{};
  std::copy_n(name.begin(), std::min(name.size(), logo::kNameFieldBytes - 1), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + logo::kNameFieldBytes);
  return stored;
}

StoredRecord MakeStoredRecord(std::string_view name, std::uint8_t seed) {
  logo::LogoBitmap picture;
  for (std::size_t i = 0; i < logo::kPictureBytes; ++i) {
    // The cast keeps the value mod 256. With seed 1 the first byte is (31 + kNameFieldBytes) mod
    // 256, and each byte after it is one more.
    picture.bytes[i] = static_cast<std::uint8_t>(seed * 31 + logo::kNameFieldBytes + i);
  }
  return StoredRecordOf(name, picture);
}

std::vector<StoredRecord> StoredFormsOf(const logo::LogoCollection& collection) {
  std::vector<StoredRecord> stored;
  for (const logo::LogoRecord& record : collection) {
    stored.push_back(record.StoredForm());
  }
  return stored;
}

Bytes SampleHeader() {
  Bytes header(76);
  constexpr std::string_view kName = "LogoferryDB";
  std::copy(kName.begin(), kName.end(), header.begin());
  // Starts one past the name, so the byte right after it stays zero as its terminator. Bytes 12 to
  // 75 get 0x8C to 0xCB, which are all distinct and non-zero.
  for (std::size_t i = kName.size() + 1; i < header.size(); ++i) {
    header[i] = static_cast<std::uint8_t>(0x80 + i);
  }
  return header;
}

Bytes DatabaseFile(std::span<const std::uint8_t> header, std::uint16_t count,
                   const std::vector<StoredRecord>& records, std::size_t trailing) {
  Bytes file(header.begin(), header.end());
  // The count is written as given rather than as records.size(), so a test can declare more or
  // fewer records than it supplies.
  AppendBigEndian(file, count, 2);
  // Eight bytes for each declared list entry, plus the two-byte gap.
  file.insert(file.end(), std::size_t{8} * count + 2, 0xA5);
  for (const StoredRecord& record : records) {
    file.insert(file.end(), record.begin(), record.end());
  }
  file.insert(file.end(), trailing, 0x5A);
  return file;
}

Bytes DatabaseFileAsSaved(std::span<const std::uint8_t> header,
                          const std::vector<StoredRecord>& records) {
  const std::size_t n = records.size();
  Bytes file(header.begin(), header.end());
  AppendBigEndian(file, n, 2);
  for (std::size_t i = 0; i < n; ++i) {
    // Record i starts after the header, count, list and gap. With a 76-byte header such as
    // SampleHeader's and n = 2, the offsets are 96 and 254.
    AppendBigEndian(file, 80 + 8 * n + 158 * i, 4);
    AppendBigEndian(file, 0x004004D2 + i, 4);
  }
  AppendBigEndian(file, 0, 2);
  for (const StoredRecord& record : records) {
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

}  // namespace logo_test
