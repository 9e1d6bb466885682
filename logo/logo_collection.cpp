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
    : regions_(std::move(other.regions_)),
      blocks_(std::move(other.blocks_)),
      count_(std::exchange(other.count_, 0)) {
  other.blocks_.clear();
  other.regions_.clear();
}

LogoCollection& LogoCollection::operator=(LogoCollection&& other) noexcept {
  if (this != &other) {
    // The blocks before the regions they may lie in.
    blocks_ = std::move(other.blocks_);
    regions_ = std::move(other.regions_);
    other.blocks_.clear();
    other.regions_.clear();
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
  return blocks_[count_ / kBlockRecords].get() + count_ % kBlockRecords;
}

void LogoCollection::ReserveStoredRecords(std::size_t count) {
  constexpr std::size_t kBlockBytes = kBlockRecords * kRecordBytes;
  const std::size_t room = blocks_.size() * kBlockRecords - count_;
  if (count <= room) {
    return;
  }
  const std::size_t blocks = (count - room + kBlockRecords - 1) / kBlockRecords;
  LargePageMemory region(blocks * kBlockBytes);
  if (region.Data() == nullptr) {
    return;  // the blocks are then made one at a time, or found missing, as without this
  }
  blocks_.reserve(blocks_.size() + blocks);
  regions_.reserve(regions_.size() + 1);
  auto* first = static_cast<LogoRecord*>(region.Data());
  regions_.push_back(std::move(region));
  for (std::size_t i = 0; i < blocks; ++i) {
    blocks_.emplace_back(first + i * kBlockRecords, BlockDeleter{true});
  }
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
  std::size_t room = kBlockRecords - count_ % kBlockRecords;
  // Blocks that follow each other in memory (those of one reservation) make one tail.
  for (std::size_t block = count_ / kBlockRecords + 1;
       block < blocks_.size() && block <= count_ / kBlockRecords + kMostTailBlocks &&
       blocks_[block].get() == next + room;
       ++block) {
    room += kBlockRecords;
  }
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
  MakeFromStoredForms({NextSlot(), count}, name_lengths.first(name_lengths.empty() ? 0 : count));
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

}  // namespace logo
