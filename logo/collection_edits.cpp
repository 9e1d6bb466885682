/*
 * Each edit builds a new collection by appending the old records, or a given replacement, in the
 * order the edit asks for; the old collection is only read.
 */
#include "logo/collection_edits.h"

namespace logo {

LogoCollection WithRecordReplaced(const LogoCollection& old, std::size_t index,
                                  const LogoRecord& replacement) {
  LogoCollection edited;
  std::size_t at = 0;
  for (const LogoRecord& record : old) {
    // An index at or past the end matches no record, so the copy comes out unchanged.
    edited.AppendRecord(at++ == index ? replacement : record);
  }
  return edited;
}

LogoCollection WithRecordsRemoved(const LogoCollection& old, const std::vector<bool>& removed) {
  LogoCollection edited;
  std::size_t at = 0;
  for (const LogoRecord& record : old) {
    // removed must hold a flag for every record of old.
    if (!removed[at++]) {
      edited.AppendRecord(record);
    }
  }
  return edited;
}

LogoCollection WithRecordMoved(const LogoCollection& old, std::size_t from, std::size_t to) {
  const auto count = static_cast<std::size_t>(old.Count());
  const auto record = [&old](std::size_t index) -> const LogoRecord& {
    return *old.RecordAt(static_cast<std::int64_t>(index));
  };
  LogoCollection edited;
  // Position k of the new order holds the moved record at to, and otherwise the next of the
  // others, skipping from.
  std::size_t next = 0;
  // With four records, from 1 and to 3, positions 0 to 2 take records 0, 2 and 3, skipping 1, and
  // position 3 takes record 1.
  for (std::size_t k = 0; k < count; ++k) {
    if (k == to) {
      edited.AppendRecord(record(from));
      continue;
    }
    if (next == from) {
      ++next;
    }
    edited.AppendRecord(record(next++));
  }
  return edited;
}

}  // namespace logo
