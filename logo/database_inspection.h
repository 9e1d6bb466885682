// One reading of a backup database's structure, for telling what a file is rather than for
// loading its pictures: the header's fields, the record list, and everything the load passes
// over in silence (a count that disagrees with the records present, a record list reaching
// past the end of the file, a partial record at the end, a name field without a terminator or
// with bytes after it). The file is read once, front to back, a block at a time, or only as
// far as the record list when the records' name fields are not asked for; the pictures are
// not kept. Offsets and sizes are those of database_layout.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "logo/database_layout.h"

namespace logo {

// One entry of the record list as the file holds it: where it says record i lies, and the
// attribute byte and unique ID that follow (0x004004D2 + i in a file this program wrote).
struct RecordListEntry {
  std::uint32_t offset = 0;
  std::uint32_t attributes_and_id = 0;

  friend bool operator==(const RecordListEntry&, const RecordListEntry&) = default;
};

enum class NameFieldOddity {
  // All 32 bytes are the name: the load keeps them all.
  kNoTerminator,
  // Bytes other than zero after the terminator, which the load drops and a save does not
  // write back.
  kBytesAfterTerminator,
};

struct OddName {
  std::size_t record = 0;
  NameFieldOddity oddity = NameFieldOddity::kNoTerminator;

  friend bool operator==(const OddName&, const OddName&) = default;
};

// What one reading of a database found.
struct DatabaseInspection {
  DatabaseHeader header{};
  // The count in the header, n.
  std::uint16_t stored_count = 0;
  // The bytes the file held: read to its end, or its size when the records were not read.
  std::uint64_t file_size = 0;
  // The entries of the record list the file holds: n of them, or fewer when it ends inside
  // the list.
  std::vector<RecordListEntry> record_list;
  // The file ends before the records' place, 80 + 8n (the list and its gap do not fit).
  bool record_list_past_end = false;
  // The whole records from 80 + 8n to the end of the file, as the load reads them: none when
  // the list reaches past the end, whatever n says.
  std::size_t records_present = 0;
  // Bytes after the last whole record, which the load does not read.
  std::size_t partial_record_bytes = 0;
  // The records whose name field is odd, in record order (InspectionScope::kWholeFile only).
  std::vector<OddName> odd_names;

  [[nodiscard]] bool CountDiffers() const { return stored_count != records_present; }
};

enum class InspectionResult {
  kInspected,
  // The path does not open (error_number says why) or is not a regular file.
  kCouldNotOpen,
  kNotRegularFile,
  // The system's read failed part way (error_number says why).
  kCouldNotRead,
  // The file ends before the header and the count.
  kTooShort,
};

struct InspectionOutcome {
  InspectionResult result = InspectionResult::kCouldNotOpen;
  // The system's errno for kCouldNotOpen and kCouldNotRead, 0 otherwise.
  int error_number = 0;
  // What stands at the path for kNotRegularFile: its st_mode (S_ISDIR for a folder).
  mode_t file_mode = 0;
  // Filled for kInspected; for kTooShort only file_size and, in header, the bytes present
  // (so that a short file's kind can still be told), zeros after them.
  DatabaseInspection inspection;
};

// Told after each block of records read, for a progress line: the records read so far, and
// the whole records the file holds after its record list.
using InspectionProgress =
    std::function<void(std::size_t records_read, std::size_t records_in_file)>;

// How much of the file an inspection reads.
enum class InspectionScope {
  // The whole file, the records' name fields included (odd_names), as check reports them.
  kWholeFile,
  // The header, the record list and the file's size, and not one record: enough to tell a
  // database from another file, and whether its count, its records and its end agree, at the
  // cost of a few reads however large it is (a command, before it loads the database). The
  // records present and the partial record's bytes follow from the size; odd_names is empty,
  // and progress is never told.
  kStructure,
};

InspectionOutcome InspectDatabase(const std::string& path, InspectionScope scope,
                                  const InspectionProgress& progress = {});

// The whole file.
inline InspectionOutcome InspectDatabase(const std::string& path,
                                         const InspectionProgress& progress = {}) {
  return InspectDatabase(path, InspectionScope::kWholeFile, progress);
}

}  // namespace logo
