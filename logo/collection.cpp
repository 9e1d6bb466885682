/*
 * Keeps the records in blocks of kBlockRecords uninitialised slots, adding a block each time the
 * count reaches a block boundary, so a placed record never moves. Every append takes its slot from
 * NextSlot and then raises count_, which alone says how many slots hold records. Copying
 * re-appends the other's records one by one, and moving hands over the blocks.
 */
#include "logo/collection.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace logo {

static_assert(std::is_trivially_destructible_v<LogoRecord> &&
                  std::is_trivially_copyable_v<LogoRecord>,
              "records are kept in raw blocks and never destroyed one by one");
static_assert(sizeof(LogoRecord) == kRecordBytes &&
                  offsetof(LogoRecord, picture) == kNameFieldBytes,
              "a record's bytes in memory are its stored form");

LogoCollection::LogoCollection(const LogoCollection& other) {
  for (const LogoRecord& record : other) {
    AppendRecord(record);
  }
}

LogoCollection& LogoCollection::operator=(const LogoCollection& other) {
  if (this != &other) {
    LogoCollection copy(other);
    *this = std::move(copy);
  }
  return *this;
}

LogoCollection::LogoCollection(LogoCollection&& other) noexcept
    : blocks_(std::move(other.blocks_)), count_(std::exchange(other.count_, 0)) {
  // A moved-from vector need not be empty, so it is cleared to keep other's blocks in step with
  // its count of 0.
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
  // Slot 0 means the last block is full or there is none yet. When count_ equals kBlockRecords,
  // the append gets a new second block and its first slot.
  const std::size_t slot = count_ % kBlockRecords;
  if (slot == 0) {
    Block block(std::allocator<LogoRecord>().allocate(kBlockRecords));
    blocks_.push_back(std::move(block));
  }
  return blocks_.back().get() + slot;
}

const LogoRecord& LogoCollection::AppendRecord(const LogoRecord& record) {
  LogoRecord* placed = std::construct_at(NextSlot(), record);
  ++count_;
  return *placed;
}

const LogoRecord& LogoCollection::AppendStoredRecord(
    std::span<const std::uint8_t, kRecordBytes> stored) {
  // A record is its stored form: copying the bytes into the slot makes the record there.
  LogoRecord* slot = NextSlot();
  std::memcpy(slot, stored.data(), kRecordBytes);
  ++count_;
  return *std::launder(slot);
}

const LogoRecord* LogoCollection::RecordAt(std::int64_t index) const {
  // The unsigned test comes only after the sign test, so a negative index never wraps into range.
  // With count_ 0, every index fails.
  if (index < 0 || static_cast<std::uint64_t>(index) >= count_) {
    return nullptr;
  }
  return &At(static_cast<std::size_t>(index));
}

}  // namespace logo
