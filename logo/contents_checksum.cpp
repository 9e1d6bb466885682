#include "logo/contents_checksum.h"

#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// The library's entry points that choose SSE2, AVX2 or AVX-512 as the processor allows: AVX2
// hashes a large database three times as fast as SSE2 on the machines measured.
#include <xxh_x86dispatch.h>
#endif

static_assert(XXH_VERSION_NUMBER >= 800, "XXH3 is stable from xxHash 0.8 on");

namespace logo {
namespace {

XXH3_state_t* StateOf(void* state) {
  return static_cast<XXH3_state_t*>(state);
}

}  // namespace

void ContentsChecksum::FreeState::operator()(void* state) const {
  XXH3_freeState(StateOf(state));
}

// The state's layout belongs to the library, which makes it.
ContentsChecksum::ContentsChecksum() : state_(XXH3_createState()) {
  if (state_ != nullptr) {
    XXH3_64bits_reset(StateOf(state_.get()));
  }
}

ContentsChecksum::~ContentsChecksum() = default;

void ContentsChecksum::Add(std::span<const std::uint8_t> bytes) {
  if (state_ != nullptr) {
    XXH3_64bits_update(StateOf(state_.get()), bytes.data(), bytes.size());
  }
}

std::optional<std::uint64_t> ContentsChecksum::Value() const {
  if (state_ == nullptr) {
    return std::nullopt;
  }
  return XXH3_64bits_digest(StateOf(state_.get()));
}

std::uint64_t ChecksumOf(std::span<const std::uint8_t> contents) {
  return XXH3_64bits(contents.data(), contents.size());
}

}  // namespace logo
