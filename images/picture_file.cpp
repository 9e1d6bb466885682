#include "images/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "images/declared_size.h"
#include "images/picture_formats.h"
#include "images/qt_picture_decoder.h"
#include "logo/graphic_file.h"
#include "logo/messages.h"
#include "logo/picture_fit.h"
#include "logo/posix_file.h"
#include "logo/row_bitmap.h"
#include "logo/single_byte_text.h"

namespace logo {
namespace {

// Files up to this size are read whole at once: every picture file of a 72 x 14 logo, even
// one enlarged 8 times, and every Nokia file. Of a larger one only the first bytes are read
// for its kind and size; it is decoded from the descriptor.
constexpr std::uint64_t kWholeFileReadBytes = 256 * 1024;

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

// bytes: the file's first bytes as read; when the header calls for more, the rest is read
// from fd. Only what the header calls for is read, which the file was checked to hold.
PictureFileReading ReadRowBitmap(const std::string& path, int fd, const PictureFormat& format,
                                 std::span<const std::uint8_t> bytes, std::uint64_t file_size) {
  const std::optional<RowBitmapLayout> layout = format.row_bitmap_layout(bytes, file_size);
  if (!layout) {
    return Failure(messages::kNoValidPixFile);
  }
  if (layout->width > kLargestPictureSide || layout->height > kLargestPictureSide) {
    return SizeRefused(path, layout->width, layout->height);
  }
  const std::size_t wanted = layout->FileBytes();
  if (wanted <= bytes.size()) {
    return Fitted(path, UnpackRowBitmap(bytes.first(wanted), *layout));
  }
  std::vector<std::uint8_t> whole(wanted);
  const std::optional<std::size_t> got = ReadUpTo(fd, 0, whole);
  if (!got) {
    return Failure(messages::kCouldNotOpenFile);
  }
  if (*got != wanted) {
    return Failure(messages::kNoValidPixFile);
  }
  return Fitted(path, UnpackRowBitmap(whole, *layout));
}

}  // namespace

PictureFileReading ReadPictureFile(const std::string& path) {
  const FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    return Failure(messages::kCouldNotOpenFile);
  }
  const FileDescriptor& fd = opened.file;
  const auto file_size = static_cast<std::uint64_t>(opened.status.st_size);
  const bool whole_file_read = file_size <= kWholeFileReadBytes;
  QByteArray buffer(
      static_cast<qsizetype>(whole_file_read ? file_size : std::uint64_t{kNokiaGraphicReadBytes}),
      Qt::Uninitialized);
  const std::optional<std::size_t> got = ReadUpTo(
      fd.Get(), 0,
      {reinterpret_cast<std::uint8_t*>(buffer.data()), static_cast<std::size_t>(buffer.size())});
  // A read that fails (an I/O error) is a file that cannot be read, never a short file: a Nokia
  // file cut short that way would import partly blank.
  if (!got) {
    return Failure(messages::kCouldNotOpenFile);
  }
  buffer.truncate(static_cast<qsizetype>(*got));
  const std::span<const std::uint8_t> bytes(
      reinterpret_cast<const std::uint8_t*>(buffer.constData()), *got);
  const std::span<const std::uint8_t> start = bytes.first(std::min(*got, kNokiaGraphicReadBytes));
  if (HasNokiaSignature(start)) {
    return {DecodeNokiaGraphic(start), {}};
  }
  const PictureFormat* format = PictureFormatOf(bytes, file_size);
  if (format == nullptr) {
    return Failure(messages::kNoValidPixFile);
  }
  if (format->row_bitmap_layout != nullptr) {
    return ReadRowBitmap(path, fd.Get(), *format, bytes, file_size);
  }
  const std::optional<DeclaredSize> declared =
      format->declared_size != nullptr ? format->declared_size(start) : std::nullopt;
  if (declared &&
      (declared->width > kLargestPictureSide || declared->height > kLargestPictureSide)) {
    return SizeRefused(path, declared->width, declared->height);
  }
  if (format->declared_lengths != nullptr) {
    switch (format->declared_lengths(bytes, fd.Get(), file_size)) {
      case DeclaredLengths::kWithinFile:
        break;
      case DeclaredLengths::kBeyondFile:
        return Failure(messages::kNoValidPixFile);
      case DeclaredLengths::kUnreadable:
        return Failure(messages::kCouldNotOpenFile);
    }
  }
  // A small file, every picture of this size among them, is decoded from the bytes already
  // read; a larger one from the descriptor, still at the file's start (pread moves no offset).
  QBuffer read_bytes(&buffer);
  QFile rest_of_file;
  QIODevice* device = &read_bytes;
  if (!whole_file_read) {
    if (!rest_of_file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      return Failure(messages::kCouldNotOpenFile);
    }
    device = &rest_of_file;
  } else if (!read_bytes.open(QIODevice::ReadOnly)) {
    return Failure(messages::kNoValidPixFile);
  }
  const DecodedPicture decoded =
      DecodeWithQt(*device, format->qt_reader, declared.has_value(),
                   format->canvas != nullptr ? format->canvas(start) : QImage());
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
