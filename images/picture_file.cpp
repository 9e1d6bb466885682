#include "images/picture_file.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "images/declared_size.h"
#include "images/picture_kind.h"
#include "images/qt_picture_decoder.h"
#include "logo/graphic_file.h"
#include "logo/imported_picture.h"
#include "logo/messages.h"
#include "logo/nlm_file.h"
#include "logo/otb_file.h"
#include "logo/picture_fit.h"
#include "logo/row_bitmap.h"
#include "logo/single_byte_text.h"
#include "logo/wbmp_file.h"

namespace logo {
namespace {

PictureFileReading Failure(std::string_view text) {
  return {std::nullopt, std::string(text)};
}

PictureFileReading SizeRefused(const std::string& path, std::int64_t width, std::int64_t height) {
  const std::size_t last_slash = path.rfind('/');
  const std::string file_name =
      last_slash == std::string::npos ? path : path.substr(last_slash + 1);
  return Failure(messages::PictureSizeRefused(Utf8ToWindows1252(file_name), width, height));
}

PictureFileReading Fitted(const std::string& path, const PixelGrid& grid) {
  if (auto picture = FitToLogo(grid)) {
    return {picture, {}};
  }
  return SizeRefused(path, grid.width, grid.height);
}

// The layout of the kinds read here without Qt; nothing for the others, and for a damaged or
// short NLM file.
std::optional<RowBitmapLayout> RowBitmapLayoutOf(PictureKind kind,
                                                 std::span<const std::uint8_t> start,
                                                 std::uint64_t file_size) {
  switch (kind) {
    case PictureKind::kNlm:
      return NlmLayout(start, file_size);
    case PictureKind::kOtb:
      return OtbLayout(start, file_size);
    case PictureKind::kWbmp:
      return WbmpLayout(start, file_size);
    default:
      return std::nullopt;
  }
}

bool IsRowBitmapKind(PictureKind kind) {
  return kind == PictureKind::kNlm || kind == PictureKind::kOtb || kind == PictureKind::kWbmp;
}

PictureFileReading ReadRowBitmap(const std::string& path, QFile& file, PictureKind kind,
                                 std::span<const std::uint8_t> start) {
  const auto file_size = static_cast<std::uint64_t>(file.size());
  const std::optional<RowBitmapLayout> layout = RowBitmapLayoutOf(kind, start, file_size);
  if (!layout) {
    return Failure(messages::kNoValidPixFile);
  }
  if (layout->width > kLargestPictureSide || layout->height > kLargestPictureSide) {
    return SizeRefused(path, layout->width, layout->height);
  }
  // Only what the header calls for, which the file was checked to hold.
  const auto wanted = static_cast<qint64>(layout->FileBytes());
  if (!file.seek(0)) {
    return Failure(messages::kNoValidPixFile);
  }
  const QByteArray bytes = file.read(wanted);
  if (file.error() != QFileDevice::NoError) {
    return Failure(messages::kCouldNotOpenFile);
  }
  if (bytes.size() != wanted) {
    return Failure(messages::kNoValidPixFile);
  }
  return Fitted(path, UnpackRowBitmap({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())},
                                      *layout));
}

// Qt's own name of the reader for kind; empty for the kinds read here without Qt.
QByteArray QtFormatOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::kPng:
      return "png";
    case PictureKind::kGif:
      return "gif";
    case PictureKind::kBmp:
      return "bmp";
    case PictureKind::kPbm:
      return "pbm";
    case PictureKind::kPgm:
      return "pgm";
    case PictureKind::kPpm:
      return "ppm";
    case PictureKind::kXbm:
      return "xbm";
    case PictureKind::kNone:
    case PictureKind::kNokiaGraphic:
    case PictureKind::kNlm:
    case PictureKind::kOtb:
    case PictureKind::kWbmp:
      break;
  }
  return {};
}

}  // namespace

PictureFileReading ReadPictureFile(const std::string& path) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
    return Failure(messages::kCouldNotOpenFile);
  }
  const QByteArray start = file.read(static_cast<qint64>(kNokiaGraphicReadBytes));
  // A read that fails (an I/O error) is a file that cannot be read, never a short file: a Nokia
  // file cut short that way would import partly blank.
  if (file.error() != QFileDevice::NoError) {
    return Failure(messages::kCouldNotOpenFile);
  }
  const std::span<const std::uint8_t> start_bytes(
      reinterpret_cast<const std::uint8_t*>(start.constData()),
      static_cast<std::size_t>(start.size()));
  const PictureKind kind =
      KindOfPictureFile(start_bytes.first(std::min(start_bytes.size(), kPictureKindBytes)),
                        static_cast<std::uint64_t>(file.size()));

  if (kind == PictureKind::kNone) {
    return Failure(messages::kNoValidPixFile);
  }
  if (kind == PictureKind::kNokiaGraphic) {
    return {DecodeNokiaGraphic(start_bytes), {}};
  }
  if (IsRowBitmapKind(kind)) {
    return ReadRowBitmap(path, file, kind, start_bytes);
  }
  const std::optional<DeclaredSize> declared = DeclaredSizeOf(kind, start_bytes);
  if (declared &&
      (declared->width > kLargestPictureSide || declared->height > kLargestPictureSide)) {
    return SizeRefused(path, declared->width, declared->height);
  }
  if (!file.seek(0)) {
    return Failure(messages::kNoValidPixFile);
  }
  const DecodedPicture decoded = DecodeWithQt(file, QtFormatOf(kind), declared.has_value());
  switch (decoded.outcome) {
    case DecodedPicture::Outcome::kDecoded:
      return Fitted(path, decoded.grid);
    case DecodedPicture::Outcome::kTooLarge:
      return SizeRefused(path, decoded.grid.width, decoded.grid.height);
    case DecodedPicture::Outcome::kUnreadable:
      break;
  }
  return Failure(messages::kNoValidPixFile);
}

}  // namespace logo
