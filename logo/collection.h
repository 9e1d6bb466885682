// LogoCollection: the ordered, append-only list of every named picture of one run.
//
// Records arrive in order (database records in file order, then imported files in the
// order opened) and are never removed, replaced or reordered, so record i always matches
// entry i of the picture menu. References returned by AppendRecord and RecordAt stay valid
// for the collection's whole life. RecordAt finds its record without walking the list.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "logo/picture.h"
#include "logo/record.h"

namespace logo {

class LogoCollection {
 public:
  using const_iterator = std::deque<LogoRecord>::const_iterator;

  const LogoRecord& AppendRecord(std::string_view name, const LogoBitmap& picture);
  const LogoRecord& AppendRecord(const LogoRecord& record);

  // The record at index, counting from 0; nullptr for a negative index or one at or past
  // the end, and for every index of an empty collection.
  [[nodiscard]] const LogoRecord* RecordAt(std::int64_t index) const;
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(records_.size()); }

  [[nodiscard]] const_iterator begin() const { return records_.begin(); }
  [[nodiscard]] const_iterator end() const { return records_.end(); }

 private:
  // A deque keeps references to its elements valid as it grows at the end.
  std::deque<LogoRecord> records_;
};

}  // namespace logo
