/*
 * Recognises NLM files by their first bytes, turns a valid header into a row-bitmap layout, and
 * writes the program's picture as an NLM file whose ten header bytes go to PackRowBitmap.
 */
#include "logo/nlm_file.h"

#include <string_view>
#include <utility>

namespace logo {
namespace {

constexpr std::string_view kSignature = "NLM ";
constexpr std::size_t kHeaderBytes = 10;
constexpr std::uint8_t kLargestType = static_cast<std::uint8_t>(NlmType::kPicture);

}  // namespace

bool HasNlmSignature(std::span<const std::uint8_t> start) {
  return start.size() >= kSignature.size() &&
         std::string_view(reinterpret_cast<const char*>(start.data()), kSignature.size()) ==
             kSignature;
}

std::optional<RowBitmapLayout> NlmLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size) {
  // Refuses unless bytes 4 and 9 are 1, the type byte is at most kPicture's 3, and width and
  // height are nonzero; byte 6 is not looked at.
  if (!HasNlmSignature(start) || start.size() < kHeaderBytes || start[4] != 1 ||
      start[5] > kLargestType || start[7] == 0 || start[8] == 0 || start[9] != 1) {
    return std::nullopt;
  }
  const RowBitmapLayout layout{start[7], start[8], kHeaderBytes, true};
  // A file shorter than the picture its header declares is refused.
  if (file_size < layout.FileBytes()) {
    return std::nullopt;
  }
  return layout;
}

std::vector<std::uint8_t> EncodeNlmFile(const LogoBitmap& picture, NlmType type) {
  std::vector<std::uint8_t> header(kSignature.begin(), kSignature.end());
  header.insert(header.end(),
                {0x01, static_cast<std::uint8_t>(type), 0x00, kPictureWidth, kPictureHeight, 0x01});
  return PackRowBitmap(std::move(header), picture, true);
}

}  // namespace logo
