#include "images/formats/row_bitmap_formats.h"

#include <optional>
#include <vector>

#include "logo/nlm_file.h"
#include "logo/otb_file.h"
#include "logo/posix_file.h"
#include "logo/row_bitmap.h"
#include "logo/wbmp_file.h"

namespace images {
namespace {

using LayoutOf = std::optional<logo::RowBitmapLayout> (*)(std::span<const std::uint8_t>,
                                                          std::uint64_t);

// When the header calls for more than the first bytes hold, the rest is read from the file,
// exactly the bytes it calls for.
template <LayoutOf kLayout>
FormatReading ReadRows(const FileStart& file) {
  const std::optional<logo::RowBitmapLayout> layout = kLayout(file.bytes, file.file_size);
  if (!layout) {
    return FormatReading::Damaged();
  }
  const PictureSize size{layout->width, layout->height};
  if (IsBeyondSizeLimit(size)) {
    return FormatReading::TooLarge(size);
  }
  const std::size_t wanted = layout->FileBytes();
  if (wanted <= file.bytes.size()) {
    return FormatReading::Read(logo::UnpackRowBitmap(file.bytes.first(wanted), *layout));
  }
  std::vector<std::uint8_t> whole(wanted);
  const std::optional<std::size_t> got = logo::ReadUpTo(file.fd, 0, whole);
  if (!got) {
    return FormatReading::Unreadable();
  }
  if (*got != wanted) {
    return FormatReading::Damaged();
  }
  return FormatReading::Read(logo::UnpackRowBitmap(whole, *layout));
}

template <LayoutOf kLayout>
bool HasLayout(const FileStart& file) {
  return kLayout(file.bytes, file.file_size).has_value();
}

}  // namespace

constinit const PictureFormat kNlmFormat = {
    .kind = {"an NLM picture"},
    .recognises = [](const FileStart& file) { return logo::HasNlmSignature(file.bytes); },
    .read = ReadRows<logo::NlmLayout>};

// 00 width height 01, and exactly the rows those call for.
constinit const PictureFormat kOtbFormat = {.kind = {"an OTB picture"},
                                            .recognises = HasLayout<logo::OtbLayout>,
                                            .read = ReadRows<logo::OtbLayout>};

// 00 00 width height (multi-byte), and exactly the rows those call for.
constinit const PictureFormat kWbmpFormat = {.kind = {"a WBMP picture"},
                                             .recognises = HasLayout<logo::WbmpLayout>,
                                             .read = ReadRows<logo::WbmpLayout>};

}  // namespace images
