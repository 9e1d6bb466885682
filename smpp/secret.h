// Secret: a password held in memory of its own, overwritten with zeros when it is cleared and
// when it goes, so that no copy of it outlives its use. It is never copied: a move hands the
// bytes over and clears the source.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace smpp {

class Secret {
 public:
  // Room for any line a password file might hold that is worth telling "too long" about.
  static constexpr std::size_t kCapacity = 256;

  Secret() = default;
  // Keeps text, cut to kCapacity; Truncated() says whether it was cut.
  explicit Secret(std::string_view text);
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  Secret(Secret&& other) noexcept;
  Secret& operator=(Secret&& other) noexcept;
  ~Secret();

  [[nodiscard]] std::string_view View() const { return {bytes_.data(), size_}; }
  [[nodiscard]] std::size_t Size() const { return size_; }
  [[nodiscard]] bool Truncated() const { return truncated_; }
  // Overwrites the bytes with zeros and makes the secret empty.
  void Clear();

 private:
  std::array<char, kCapacity> bytes_{};
  std::size_t size_ = 0;
  bool truncated_ = false;
};

// Overwrites bytes with zeros in a way the compiler may not leave out.
void ClearMemory(void* bytes, std::size_t size);

}  // namespace smpp
