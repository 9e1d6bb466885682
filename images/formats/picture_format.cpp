/*
 * Shared helpers for the formats: the side-limit test, a byte reader that prefers the held bytes
 * over the open file, and a signature match.
 */
#include "images/formats/picture_format.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>

#include "logo/picture_fit.h"
#include "logo/posix_file.h"

namespace images {

bool IsBeyondSizeLimit(PictureSize size) {
  return size.width > logo::kLargestPictureSide || size.height > logo::kLargestPictureSide;
}

std::optional<std::size_t> ReadFileBytes(const FileStart& file, std::uint64_t offset,
                                         std::span<std::uint8_t> into) {
  const bool whole_file_read = file.bytes.size() >= file.file_size;
  // Memory serves the range when it is held, or when the whole file is held and offset lies
  // within; e.g. 20-byte file fully held, offset 18, 4 wanted: 2 copied.
  if (offset + into.size() <= file.bytes.size() ||
      (whole_file_read && offset <= file.bytes.size())) {
    const std::size_t count =
        std::min<std::size_t>(into.size(), file.bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(into.data(), file.bytes.data() + offset, count);
    return count;
  }
  if (whole_file_read) {
    return 0;  // past the end
  }
  return logo::ReadUpTo(file.fd, static_cast<off_t>(offset), into);
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
  return bytes.size() >= signature.size() &&
         std::string_view(reinterpret_cast<const char*>(bytes.data()), signature.size()) ==
             signature;
}

}  // namespace images
