/*
 * Keeps a password in a fixed array inside the object and zeroes the whole array whenever it is
 * cleared, moved from or destroyed. A move copies the bytes and then clears the source.
 */
#include "smpp/secret.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace smpp {

void ClearMemory(void* bytes, std::size_t size) {
  if (size > 0) {
    explicit_bzero(bytes, size);
  }
}

Secret::Secret(std::string_view text)
    : size_(std::min(text.size(), kCapacity)), truncated_(text.size() > kCapacity) {
  std::copy_n(text.data(), size_, bytes_.data());
}

Secret::Secret(Secret&& other) noexcept : size_(other.size_), truncated_(other.truncated_) {
  std::copy_n(other.bytes_.data(), size_, bytes_.data());
  other.Clear();
}

Secret& Secret::operator=(Secret&& other) noexcept {
  if (this != &other) {
    Clear();
    size_ = other.size_;
    truncated_ = other.truncated_;
    std::copy_n(other.bytes_.data(), size_, bytes_.data());
    other.Clear();
  }
  return *this;
}

Secret::~Secret() {
  Clear();
}

void Secret::Clear() {
  // The whole array is zeroed, not just size_ bytes, so nothing from a longer earlier secret
  // remains.
  ClearMemory(bytes_.data(), bytes_.size());
  size_ = 0;
  truncated_ = false;
}

}  // namespace smpp
