// ContentsChecksum: the fingerprint of a file's contents that tells whether another program
// has rewritten it, taken while the bytes go past, so that a file read or written in pieces is
// fingerprinted in the same pass and needs no second reading.
//
// XXH3 (64 bits) from the xxHash library, on the widest vector unit the processor has: it
// keeps up with the memory the bytes come from, where a table CRC took most of the time of a
// large load. Feeding the contents in pieces, in order, gives the fingerprint of the whole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace logo {

class ContentsChecksum {
 public:
  ContentsChecksum();
  ContentsChecksum(const ContentsChecksum&) = delete;
  ContentsChecksum& operator=(const ContentsChecksum&) = delete;
  ~ContentsChecksum();

  void Add(std::span<const std::uint8_t> bytes);
  // The fingerprint of everything added so far; adding may go on after it. Nothing when the
  // memory for the hash's state was not there: a file whose fingerprint is unknown is never
  // taken for one that is unchanged.
  [[nodiscard]] std::optional<std::uint64_t> Value() const;

 private:
  struct FreeState {
    void operator()(void* state) const;
  };
  std::unique_ptr<void, FreeState> state_;
};

// The fingerprint of contents given whole, as ContentsChecksum gives it.
std::uint64_t ChecksumOf(std::span<const std::uint8_t> contents);

}  // namespace logo
