#include "logo/nlm_file.h"

#include <string_view>

namespace logo {
namespace {

constexpr std::string_view kSignature = "NLM ";
constexpr std::size_t kHeaderBytes = 10;
constexpr std::uint8_t kLargestType = 3;

}  // namespace

bool HasNlmSignature(std::span<const std::uint8_t> start) {
  return start.size() >= kSignature.size() &&
         std::string_view(reinterpret_cast<const char*>(start.data()), kSignature.size()) ==
             kSignature;
}

std::optional<RowBitmapLayout> NlmLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size) {
  if (!HasNlmSignature(start) || start.size() < kHeaderBytes || start[4] != 1 ||
      start[5] > kLargestType || start[7] == 0 || start[8] == 0 || start[9] != 1) {
    return std::nullopt;
  }
  const RowBitmapLayout layout{start[7], start[8], kHeaderBytes, true};
  if (file_size < layout.FileBytes()) {
    return std::nullopt;
  }
  return layout;
}

}  // namespace logo
