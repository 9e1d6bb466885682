#include "images/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "images/formats/picture_format.h"
#include "images/formats/picture_formats.h"
#include "images/formats/unread_file_kind.h"
#include "images/qt_picture_decoder.h"
#include "logo/graphic_file.h"
#include "logo/picture_fit.h"
#include "logo/posix_file.h"

namespace images {
namespace {

// Files up to this size are read whole at once: every picture file of a 72 x 14 logo, even
// one enlarged 8 times, and every Nokia file. Of a larger one only the first bytes are read
// for its kind and size; it is decoded from the descriptor.
constexpr std::uint64_t kWholeFileReadBytes = 256 * 1024;

using logo::ImportResult;
using logo::PictureReading;

PictureReading Failure(ImportResult result, int error_number = 0) {
  PictureReading reading;
  reading.outcome.result = result;
  reading.outcome.error_number = error_number;
  return reading;
}

// A file of no kind read: named when its first bytes tell what it is.
PictureReading NotAPictureRead(std::span<const std::uint8_t> start, std::uint64_t file_size) {
  PictureReading reading = Failure(ImportResult::kNotValid);
  if (const std::optional<FileKind> kind = UnreadFileKind(start, file_size)) {
    reading.outcome.kind = kind->name;
  }
  return reading;
}

// A file of a kind read that its reader refused: damaged, cut short, or of that kind only at
// first sight.
PictureReading Damaged(const PictureFormat& format) {
  PictureReading reading = Failure(ImportResult::kNotValid);
  reading.outcome.kind = format.kind.name;
  reading.outcome.damaged = true;
  return reading;
}

PictureReading SizeRefused(std::int64_t width, std::int64_t height) {
  PictureReading reading = Failure(ImportResult::kSizeRefused);
  reading.outcome.width = width;
  reading.outcome.height = height;
  return reading;
}

PictureReading Fitted(const logo::PixelGrid& grid) {
  if (auto picture = logo::FitToLogo(grid)) {
    PictureReading reading;
    reading.outcome.result = ImportResult::kImported;
    reading.picture = *picture;
    return reading;
  }
  return SizeRefused(grid.width, grid.height);
}

}  // namespace

PictureReading ReadPictureFile(const std::string& path) {
  const logo::FileForReading opened = logo::OpenForReading(path);
  if (opened.result != logo::OpenResult::kOpened) {
    if (opened.result == logo::OpenResult::kNotRegularFile) {
      PictureReading reading = Failure(ImportResult::kNotRegularFile);
      reading.outcome.file_mode = opened.status.st_mode;
      return reading;
    }
    return Failure(ImportResult::kCouldNotOpen, opened.error_number);
  }
  const logo::FileDescriptor& fd = opened.file;
  const auto file_size = static_cast<std::uint64_t>(opened.status.st_size);
  const bool whole_file_read = file_size <= kWholeFileReadBytes;
  QByteArray buffer(static_cast<qsizetype>(
                        whole_file_read ? file_size : std::uint64_t{logo::kNokiaGraphicReadBytes}),
                    Qt::Uninitialized);
  const std::optional<std::size_t> got = logo::ReadUpTo(
      fd.Get(), 0,
      {reinterpret_cast<std::uint8_t*>(buffer.data()), static_cast<std::size_t>(buffer.size())});
  // A read that fails (an I/O error) is a file that cannot be read, never a short file: a Nokia
  // file cut short that way would import partly blank.
  if (!got) {
    return Failure(ImportResult::kCouldNotRead, errno);
  }
  buffer.truncate(static_cast<qsizetype>(*got));
  const std::span<const std::uint8_t> bytes(
      reinterpret_cast<const std::uint8_t*>(buffer.constData()), *got);
  const FileStart file{bytes, file_size, fd.Get()};
  const PictureFormat* format = PictureFormatOf(file);
  if (format == nullptr) {
    return NotAPictureRead(bytes, file_size);
  }
  const FormatReading reading = format->read(file);
  switch (reading.outcome) {
    case FormatReading::Outcome::kRead:
      return Fitted(reading.grid);
    case FormatReading::Outcome::kDecodeWithQt:
      break;
    case FormatReading::Outcome::kDamaged:
      return Damaged(*format);
    case FormatReading::Outcome::kTooLarge:
      return SizeRefused(reading.size.width, reading.size.height);
    case FormatReading::Outcome::kUnreadable:
      return Failure(ImportResult::kCouldNotRead, errno);
  }
  // A small file, every picture of this size among them, is decoded from the bytes already
  // read; a larger one from the descriptor, still at the file's start (pread moves no offset).
  QBuffer read_bytes(&buffer);
  QFile rest_of_file;
  QIODevice* device = &read_bytes;
  if (!whole_file_read) {
    if (!rest_of_file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      return Failure(ImportResult::kCouldNotRead);
    }
    device = &rest_of_file;
  } else if (!read_bytes.open(QIODevice::ReadOnly)) {
    return Failure(ImportResult::kNotValid);
  }
  const DecodedPicture decoded = DecodeWithQt(*device, reading.qt);
  switch (decoded.outcome) {
    case DecodedPicture::Outcome::kDecoded:
      return Fitted(decoded.grid);
    case DecodedPicture::Outcome::kTooLarge:
      return SizeRefused(decoded.grid.width, decoded.grid.height);
    case DecodedPicture::Outcome::kUnreadable:
      break;
  }
  return Damaged(*format);
}

}  // namespace images
