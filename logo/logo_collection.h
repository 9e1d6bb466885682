// LogoCollection: the ordered, append-only list of every named picture of one run.
//
// Records arrive in order (database records in file order, then imported files in the
// order opened) and are never removed, replaced or reordered, so record i always matches
// entry i of the picture menu. References returned by AppendRecord and RecordAt stay valid
// for the collection's whole life. RecordAt finds its record without walking the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "logo/large_page_memory.h"
#include "logo/logo_bitmap.h"
#include "logo/logo_record.h"

namespace logo {

class LogoCollection {
 public:
  // Visits the records in collection order, head to tail.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = LogoRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const LogoRecord*;
    using reference = const LogoRecord&;

    const_iterator() = default;
    reference operator*() const { return collection_->At(index_); }
    pointer operator->() const { return &collection_->At(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }

   private:
    friend class LogoCollection;
    const_iterator(const LogoCollection* collection, std::size_t index)
        : collection_(collection), index_(index) {}

    const LogoCollection* collection_ = nullptr;
    std::size_t index_ = 0;
  };

  LogoCollection() = default;
  // One run has one collection; it moves (a load hands its records over) but never copies.
  LogoCollection(const LogoCollection&) = delete;
  LogoCollection& operator=(const LogoCollection&) = delete;
  // A collection moved from is empty.
  LogoCollection(LogoCollection&& other) noexcept;
  LogoCollection& operator=(LogoCollection&& other) noexcept;
  ~LogoCollection() = default;

  const LogoRecord& AppendRecord(std::string_view name, const LogoBitmap& picture);
  const LogoRecord& AppendRecord(const LogoRecord& record);
  // Appends other's records in their order and leaves other empty. When this collection is
  // empty it takes other's storage as it is, without copying a record.
  void AppendAll(LogoCollection&& other);

  // Filling the collection straight from a file, with no copy in between: FreeTailBytes is
  // the raw storage after the last record, room for one or more whole records (a new block
  // when the last one is full), and CommitStoredRecords(n) appends the first n records whose
  // stored forms were written there, each made as LogoRecord::FromStoredForm makes one. Bytes
  // written past those n mean nothing and are overwritten by the next records. Any other append
  // leaves FreeTailBytes stale. name_lengths, when given, receives the n names' lengths, which
  // the making finds anyway, so that a caller that shows every name need not look again.
  // ReserveStoredRecords(n) first makes room for n more records at once, in one piece (of
  // large pages when they fill at least one: large_page_memory.h), so that the free tail then
  // spans several blocks and a file is read in few calls.
  void ReserveStoredRecords(std::size_t count);
  [[nodiscard]] std::span<std::uint8_t> FreeTailBytes();
  void CommitStoredRecords(std::size_t count, std::span<std::uint8_t> name_lengths = {});

  // The records' stored forms back to back, in collection order, as a few long runs of bytes
  // (one a block), for writing them out without visiting each record.
  [[nodiscard]] std::vector<std::span<const std::uint8_t>> StoredRuns() const;

  // The record at index, counting from 0; nullptr for a negative index or one at or past
  // the end, and for every index of an empty collection.
  [[nodiscard]] const LogoRecord* RecordAt(std::int64_t index) const {
    if (index < 0 || static_cast<std::uint64_t>(index) >= count_) {
      return nullptr;
    }
    return &At(static_cast<std::size_t>(index));
  }
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(count_); }

  [[nodiscard]] const_iterator begin() const { return {this, 0}; }
  [[nodiscard]] const_iterator end() const { return {this, count_}; }

 private:
  // Records live in blocks that never move, which keeps references valid as the collection
  // grows. A block holds many records, so that loading a large database allocates rarely,
  // and stays below the size at which the allocator maps fresh pages for every block.
  static constexpr std::size_t kBlockRecords = 512;
  // A block's storage is left uninitialised until a record is copied into it; records are
  // plain bytes and need no destruction. A block made by ReserveStoredRecords lies in one of
  // regions_, which frees it with the others.
  struct BlockDeleter {
    bool in_region = false;
    void operator()(LogoRecord* block) const {
      if (!in_region) {
        std::allocator<LogoRecord>().deallocate(block, kBlockRecords);
      }
    }
  };
  using Block = std::unique_ptr<LogoRecord, BlockDeleter>;
  // The most blocks one free tail spans: a read of that much still fits the processor's
  // cache, where the load makes the records it brought.
  static constexpr std::size_t kMostTailBlocks = 8;

  // The storage for the next record, allocating a new block when every block is full.
  // Blocks may stand empty at the end (FreeTailBytes or ReserveStoredRecords made them and
  // nothing was committed); the next record goes into the first of them.
  LogoRecord* NextSlot();

  [[nodiscard]] const LogoRecord& At(std::size_t index) const {
    return blocks_[index / kBlockRecords].get()[index % kBlockRecords];
  }

  // Declared before blocks_, so that the blocks go first.
  std::vector<LargePageMemory> regions_;
  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace logo
