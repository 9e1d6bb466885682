#include "images/qt_picture_decoder.h"

#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <utility>

#include "logo/picture_fit.h"

namespace logo {
namespace {

// Integer forms of the threshold: alpha at least 127.5 of 255, and luminance below 127.5 of
// 255 with the weights scaled by 1,000.
bool IsDark(QRgb pixel) {
  const int luminance_x1000 = 299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel);
  return qAlpha(pixel) >= 128 && luminance_x1000 < 127'500;
}

bool IsTooLarge(const QSize& size) {
  return size.width() > kLargestPictureSide || size.height() > kLargestPictureSide;
}

DecodedPicture TooLarge(const QSize& size) {
  DecodedPicture decoded{DecodedPicture::Outcome::kTooLarge, {}};
  decoded.grid.width = size.width();
  decoded.grid.height = size.height();
  return decoded;
}

}  // namespace

DecodedPicture DecodeWithQt(QIODevice& device, const QByteArray& format, bool size_checked,
                            QImage canvas) {
  QImageReader reader(&device, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);

  if (!size_checked) {
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
      return {};
    }
    if (IsTooLarge(declared)) {
      return TooLarge(declared);
    }
  }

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
  DecodedPicture decoded{DecodedPicture::Outcome::kDecoded, PixelGrid::Blank(width, height)};
  std::uint8_t* flags = decoded.grid.dark.data();
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int column = 0; column < width; ++column) {
      *flags++ = IsDark(line[column]) ? 1 : 0;
    }
  }
  return decoded;
}

}  // namespace logo
