#include "images/qt_picture_decoder.h"

#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>
#include <utility>

#include "images/quiet_image_libraries.h"
#include "logo/picture_fit.h"

namespace images {
namespace {

// Integer forms of the threshold: alpha at least 127.5 of 255, and luminance below 127.5 of
// 255 with the weights scaled by 1,000.
bool IsDark(QRgb pixel) {
  const int luminance_x1000 = 299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel);
  return qAlpha(pixel) >= 128 && luminance_x1000 < 127'500;
}

bool IsTooLarge(const QSize& size) {
  return size.width() > logo::kLargestPictureSide || size.height() > logo::kLargestPictureSide;
}

DecodedPicture TooLarge(const QSize& size) {
  DecodedPicture decoded{DecodedPicture::Outcome::kTooLarge, {}};
  decoded.grid.width = size.width();
  decoded.grid.height = size.height();
  return decoded;
}

// A canvas the reader draws into, every pixel colour 0, or a null image when there is none
// (or no memory for it).
QImage Canvas(const std::optional<PictureSize>& size) {
  if (!size) {
    return {};
  }
  QImage canvas(static_cast<int>(size->width), static_cast<int>(size->height),
                QImage::Format_Indexed8);
  if (!canvas.isNull()) {
    canvas.fill(0);
  }
  return canvas;
}

}  // namespace

DecodedPicture DecodeWithQt(QIODevice& device, const QtDecoding& decoding) {
  const QuietImageLibraries quiet(decoding.writes_to_standard_error);
  QImageReader reader(&device, decoding.reader);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);

  if (!decoding.size_checked) {
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
      return {};
    }
    if (IsTooLarge(declared)) {
      return TooLarge(declared);
    }
  }

  QImage canvas = Canvas(decoding.canvas);
  const uchar* const canvas_pixels = canvas.isNull() ? nullptr : canvas.constBits();
  QImage image = std::move(canvas);
  if (!reader.read(&image) || image.isNull()) {
    return {};
  }
  if (canvas_pixels != nullptr && image.constBits() != canvas_pixels) {
    return {};
  }
  // A reader may give a size other than its header said; the limit holds for what it gave.
  if (IsTooLarge(image.size())) {
    return TooLarge(image.size());
  }
  image = image.convertToFormat(QImage::Format_ARGB32);

  const int width = image.width();
  const int height = image.height();
  DecodedPicture decoded{DecodedPicture::Outcome::kDecoded, logo::PixelGrid::Blank(width, height)};
  std::uint8_t* flags = decoded.grid.dark.data();
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int column = 0; column < width; ++column) {
      *flags++ = IsDark(line[column]) ? 1 : 0;
    }
  }
  return decoded;
}

}  // namespace images
