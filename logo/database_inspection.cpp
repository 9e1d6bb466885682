/*
 * Reads a backup database through one descriptor into an InspectionOutcome: first the prefix, then
 * the record list and gap, then the records in blocks of 512 unless the scope is kStructure. A
 * stage that finds the file ending early returns what has been found so far. A failed read drops
 * everything and keeps only the result and errno. The records present come from bytes actually
 * read, never from the stored count.
 */
#include "logo/database_inspection.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>

#include "logo/byte_order.h"
#include "logo/logo_record.h"
#include "logo/posix_file.h"

namespace logo {
namespace {

// The oddity of one record's name field, if it has one.
std::optional<NameFieldOddity> OddityOf(std::span<const std::uint8_t, kNameFieldBytes> field) {
  // A field of "AB" followed by thirty zeros has its terminator at byte 2 and no oddity. "AB", a
  // zero, then "C" is kBytesAfterTerminator.
  const auto terminator = std::find(field.begin(), field.end(), 0);
  if (terminator == field.end()) {
    return NameFieldOddity::kNoTerminator;
  }
  if (std::any_of(terminator, field.end(), [](std::uint8_t byte) { return byte != 0; })) {
    return NameFieldOddity::kBytesAfterTerminator;
  }
  return std::nullopt;
}

// This takes errno at once, so it must be called straight after the failed read; what was found so
// far is not returned.
InspectionOutcome ReadFailure(InspectionResult result) {
  InspectionOutcome outcome;
  outcome.result = result;
  outcome.error_number = errno;
  return outcome;
}

}  // namespace

InspectionOutcome InspectDatabase(const std::string& path, InspectionScope scope,
                                  const InspectionProgress& progress) {
  FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    InspectionOutcome outcome;
    outcome.result = opened.result == OpenResult::kNotRegularFile
                         ? InspectionResult::kNotRegularFile
                         : InspectionResult::kCouldNotOpen;
    outcome.error_number = opened.error_number;
    outcome.file_mode = opened.status.st_mode;
    return outcome;
  }
  const int fd = opened.file.Get();
  InspectionOutcome outcome;
  DatabaseInspection& found = outcome.inspection;

  std::array<std::uint8_t, kDatabasePrefixBytes> prefix{};
  const std::optional<std::size_t> prefix_size = ReadUpTo(fd, 0, prefix);
  if (!prefix_size) {
    return ReadFailure(InspectionResult::kCouldNotRead);
  }
  if (*prefix_size < prefix.size()) {
    outcome.result = InspectionResult::kTooShort;
    found.file_size = *prefix_size;
    // A 50-byte file keeps all 50 bytes in header. A 77-byte file keeps the first 76, since header
    // has no room for the count's first byte.
    std::copy_n(prefix.begin(), std::min(*prefix_size, found.header.size()), found.header.begin());
    return outcome;
  }
  std::copy_n(prefix.begin(), kDatabaseHeaderBytes, found.header.begin());
  found.stored_count = StoredRecordCount(prefix);

  // The list and its gap, at most 8 x 65,535 + 2 bytes, read whole.
  const std::size_t records_offset = RecordsOffset(found.stored_count);
  // Sized for the list and the gap, 8n + 2 bytes: 26 for n = 3, whose records then start at 104.
  std::vector<std::uint8_t> list(records_offset - kDatabasePrefixBytes);
  const std::optional<std::size_t> list_size = ReadUpTo(fd, kDatabasePrefixBytes, list);
  if (!list_size) {
    return ReadFailure(InspectionResult::kCouldNotRead);
  }
  const std::span<const std::uint8_t> list_read(list.data(), *list_size);
  // Stops at n entries or at the last whole 8 bytes read, so the gap's two bytes and a cut-off
  // entry never become entries.
  for (std::size_t at = 0; at + kRecordListEntryBytes <= list_read.size() &&
                           found.record_list.size() < found.stored_count;
       at += kRecordListEntryBytes) {
    const std::span<const std::uint8_t, kRecordListEntryBytes> entry =
        list_read.subspan(at).first<kRecordListEntryBytes>();
    found.record_list.push_back({DecodeFixed32(entry.first<4>()), DecodeFixed32(entry.last<4>())});
  }
  // The file ends before the records' place, so records_present stays 0, yet the outcome is
  // kInspected.
  if (*list_size < list.size()) {
    found.record_list_past_end = true;
    found.file_size = kDatabasePrefixBytes + *list_size;
    outcome.result = InspectionResult::kInspected;
    return outcome;
  }

  if (scope == InspectionScope::kStructure) {
    // The list was read whole, so the file reaches the records' place at least.
    const std::uint64_t size =
        std::max<std::uint64_t>(static_cast<std::uint64_t>(opened.status.st_size), records_offset);
    // For n = 3 and a size of 430, the 326 bytes after 104 give 2 records and 10 partial bytes.
    found.records_present = static_cast<std::size_t>((size - records_offset) / kRecordBytes);
    found.partial_record_bytes = static_cast<std::size_t>((size - records_offset) % kRecordBytes);
    found.file_size = size;
    outcome.result = InspectionResult::kInspected;
    return outcome;
  }

  // The records, a block of whole records at a time, so that a record never straddles two
  // reads and only the end of the file leaves a partial one.
  std::vector<std::uint8_t> block(kRecordBytes * 512);
  std::uint64_t offset = records_offset;
  const auto size_at_open = static_cast<std::uint64_t>(opened.status.st_size);
  // This is used only as the progress total, taken from the size at open. The max at the call
  // keeps it from falling below the records read if the file has grown.
  const std::size_t records_in_file =
      size_at_open > records_offset
          ? static_cast<std::size_t>((size_at_open - records_offset) / kRecordBytes)
          : 0;
  while (true) {
    const std::optional<std::size_t> got = ReadUpTo(fd, static_cast<off_t>(offset), block);
    if (!got) {
      return ReadFailure(InspectionResult::kCouldNotRead);
    }
    const std::span<const std::uint8_t> read(block.data(), *got);
    for (std::size_t at = 0; at + kRecordBytes <= read.size(); at += kRecordBytes) {
      if (const std::optional<NameFieldOddity> oddity =
              OddityOf(read.subspan(at).first<kNameFieldBytes>())) {
        found.odd_names.push_back({found.records_present, *oddity});
      }
      ++found.records_present;
    }
    offset += *got;
    if (progress) {
      progress(found.records_present, std::max(records_in_file, found.records_present));
    }
    // A read shorter than the block is taken as the file's end. A file ending on a block boundary
    // takes one more read of 0 bytes, giving a partial of 0.
    if (*got < block.size()) {
      found.partial_record_bytes = *got % kRecordBytes;
      break;
    }
  }
  found.file_size = offset;
  outcome.result = InspectionResult::kInspected;
  return outcome;
}

}  // namespace logo
