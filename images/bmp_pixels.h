// What a BMP file's header says about its pixels, checked before Qt's reader sees the file, so
// that every pixel of the picture read comes from the file.
//
// Qt's BMP reader stops at the first row a file cut short does not hold and gives the picture
// with the rows it never read left as whatever its memory held; and in a run-length compressed
// picture (RLE4, RLE8) it leaves every pixel the runs skip so. An uncompressed BMP must
// therefore hold every row its header calls for, or it is a damaged file; a run-length one is
// drawn on a canvas filled with colour 0 of its colour table, which Qt's reader draws into
// when the canvas has the size and format it would make (Qt's image reading reuses such an
// image); the caller refuses the file if the reader drew elsewhere.
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

#include "images/declared_size.h"

namespace logo {

// first_bytes: the bytes read from the file's start, at least the headers; file_size: the
// whole file's length. A header too short or too odd to say is left for Qt's reader to refuse.
DeclaredLengths CheckBmpPixelRows(std::span<const std::uint8_t> first_bytes, int fd,
                                  std::uint64_t file_size);

// For a run-length compressed BMP, its canvas; for any other, a null image.
QImage BmpRunLengthCanvas(std::span<const std::uint8_t> start);

}  // namespace logo
