/*
 * Each edit builds a new collection by appending the old records in a new order, and leaves the
 * old collection as it was.
 */
#include "cli/collection_edits.h"

namespace cli {

logo::LogoCollection WithRecordReplaced(const logo::LogoCollection& old, std::size_t index,
                                        const logo::LogoRecord& replacement) {
  logo::LogoCollection edited;
  std::size_t at = 0;
  for (const logo::LogoRecord& record : old) {
    // An index at or past the end matches no position, so the result is a plain copy.
    edited.AppendRecord(at++ == index ? replacement : record);
  }
  return edited;
}

logo::LogoCollection WithRecordsRemoved(const logo::LogoCollection& old,
                                        const std::vector<bool>& removed) {
  logo::LogoCollection edited;
  std::size_t at = 0;
  for (const logo::LogoRecord& record : old) {
    // removed is read by each record's position, so it needs an entry for every record.
    if (!removed[at++]) {
      edited.AppendRecord(record);
    }
  }
  return edited;
}

logo::LogoCollection WithRecordMoved(const logo::LogoCollection& old, std::size_t from,
                                     std::size_t to) {
  // from and to must both be below the count.
  const auto count = static_cast<std::size_t>(old.Count());
  const auto record = [&old](std::size_t index) -> const logo::LogoRecord& {
    return *old.RecordAt(static_cast<std::int64_t>(index));
  };
  logo::LogoCollection edited;
  // Position k of the new order holds the moved record at to, and otherwise the next of the
  // others, skipping from.
  std::size_t next = 0;
  // With 5 records, from 1 and to 3: positions 0 to 4 take records 0, 2, 3, 1 and 4, with record 1
  // skipped at position 1.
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

}  // namespace cli
