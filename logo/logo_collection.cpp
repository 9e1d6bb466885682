#include "logo/logo_collection.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace logo {

static_assert(std::is_trivially_destructible_v<LogoRecord> &&
                  std::is_trivially_copyable_v<LogoRecord>,
              "records are kept in raw blocks and never destroyed one by one");
static_assert(sizeof(LogoRecord) == kRecordBytes &&
                  offsetof(LogoRecord, picture) == kNameFieldBytes,
              "a record's bytes in memory are its stored form");

LogoCollection::LogoCollection(LogoCollection&& other) noexcept
    : blocks_(std::move(other.blocks_)), count_(std::exchange(other.count_, 0)) {
  other.blocks_.clear();
}

LogoCollection& LogoCollection::operator=(LogoCollection&& other) noexcept {
  if (this != &other) {
    blocks_ = std::move(other.blocks_);
    other.blocks_.clear();
    count_ = std::exchange(other.count_, 0);
  }
  return *this;
}

const LogoRecord& LogoCollection::AppendRecord(std::string_view name, const LogoBitmap& picture) {
  return AppendRecord(LogoRecord::FromName(name, picture));
}

LogoRecord* LogoCollection::NextSlot() {
  if (count_ == blocks_.size() * kBlockRecords) {
    Block block(std::allocator<LogoRecord>().allocate(kBlockRecords));
    blocks_.push_back(std::move(block));
  }
  return blocks_.back().get() + count_ % kBlockRecords;
}

const LogoRecord& LogoCollection::AppendRecord(const LogoRecord& record) {
  LogoRecord* placed = std::construct_at(NextSlot(), record);
  ++count_;
  return *placed;
}

void LogoCollection::AppendAll(LogoCollection&& other) {
  if (count_ == 0) {
    *this = std::move(other);
    return;
  }
  for (const LogoRecord& record : other) {
    AppendRecord(record);
  }
  other = LogoCollection();
}

std::span<std::uint8_t> LogoCollection::FreeTailBytes() {
  LogoRecord* next = NextSlot();
  const std::size_t room = kBlockRecords - count_ % kBlockRecords;
  // A record is its stored form and holds nothing but those bytes, so what is written here
  // is read back as the records themselves.
  return {reinterpret_cast<std::uint8_t*>(next), room * kRecordBytes};
}

void LogoCollection::CommitStoredRecords(std::size_t count, std::span<std::uint8_t> name_lengths) {
  assert(count <= blocks_.size() * kBlockRecords - count_);
  assert(name_lengths.empty() || name_lengths.size() >= count);
  if (count == 0) {
    return;
  }
  // The records were written as stored; each is made as every record is.
  LogoRecord* first = NextSlot();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t length = first[i].ClearAfterName();
    if (!name_lengths.empty()) {
      name_lengths[i] = static_cast<std::uint8_t>(length);
    }
  }
  count_ += count;
}

std::vector<std::span<const std::uint8_t>> LogoCollection::StoredRuns() const {
  std::vector<std::span<const std::uint8_t>> runs;
  runs.reserve(blocks_.size());
  for (std::size_t first = 0; first < count_; first += kBlockRecords) {
    const std::size_t records = std::min(kBlockRecords, count_ - first);
    runs.emplace_back(reinterpret_cast<const std::uint8_t*>(&At(first)), records * kRecordBytes);
  }
  return runs;
}

const LogoRecord* LogoCollection::RecordAt(std::int64_t index) const {
  if (index < 0 || static_cast<std::uint64_t>(index) >= count_) {
    return nullptr;
  }
  return &At(static_cast<std::size_t>(index));
}

}  // namespace logo
