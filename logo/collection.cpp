#include "logo/collection.h"

namespace logo {

const LogoRecord& LogoCollection::AppendRecord(std::string_view name, const LogoBitmap& picture) {
  return AppendRecord(LogoRecord::FromName(name, picture));
}

const LogoRecord& LogoCollection::AppendRecord(const LogoRecord& record) {
  return records_.emplace_back(record);
}

const LogoRecord* LogoCollection::RecordAt(std::int64_t index) const {
  if (index < 0 || static_cast<std::uint64_t>(index) >= records_.size()) {
    return nullptr;
  }
  return &records_[static_cast<std::size_t>(index)];
}

}  // namespace logo
