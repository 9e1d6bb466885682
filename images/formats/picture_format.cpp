#include "images/formats/picture_format.h"

#include "logo/picture_fit.h"

namespace images {

bool IsBeyondSizeLimit(PictureSize size) {
  return size.width > logo::kLargestPictureSide || size.height > logo::kLargestPictureSide;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
  return bytes.size() >= signature.size() &&
         std::string_view(reinterpret_cast<const char*>(bytes.data()), signature.size()) ==
             signature;
}

}  // namespace images
