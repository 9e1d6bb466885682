#include "images/picture_image_writer.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>

#include "images/quiet_image_libraries.h"

namespace images {

std::optional<std::vector<std::uint8_t>> EncodePictureImage(const logo::LogoBitmap& picture,
                                                            PictureImageFormat format,
                                                            PictureColors colors) {
  // Format_Mono keeps a row's pixels as the picture does, leftmost in the most significant
  // bit, and Qt writes it as a one-bit image with this palette: 1 is dark.
  QImage image(logo::kPictureWidth, logo::kPictureHeight, QImage::Format_Mono);
  image.setColorTable(
      {qRgb(static_cast<int>(colors.background >> 16) & 0xFF,
            static_cast<int>(colors.background >> 8) & 0xFF,
            static_cast<int>(colors.background) & 0xFF),
       qRgb(static_cast<int>(colors.dark >> 16) & 0xFF, static_cast<int>(colors.dark >> 8) & 0xFF,
            static_cast<int>(colors.dark) & 0xFF)});
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    const auto* first =
        picture.bytes.data() + static_cast<std::size_t>(row) * logo::kPictureRowBytes;
    std::copy(first, first + logo::kPictureRowBytes, image.scanLine(row));
  }

  // A failure is the value returned; libpng says nothing of it on standard error.
  const QuietImageLibraries quiet(format == PictureImageFormat::kPng);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format == PictureImageFormat::kPng ? "png" : "bmp");
  if (!writer.write(image)) {
    return std::nullopt;
  }
  const QByteArray& bytes = buffer.data();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace images
