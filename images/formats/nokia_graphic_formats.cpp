/*
 * Recognises the three Nokia graphic files by their three-letter signatures and reads each with
 * one shared reader, copying its set pixels into a fresh grid of the fixed picture size that is
 * returned as read pixels, so no Qt decoder runs.
 */
#include "images/formats/nokia_graphic_formats.h"

#include "logo/graphic_file.h"
#include "logo/logo_bitmap.h"

namespace images {
namespace {

// The file's picture, always 72 x 14, as the pixels every reader gives.
FormatReading ReadNokiaGraphic(const FileStart& file) {
  const logo::LogoBitmap picture = logo::DecodeNokiaGraphic(file.bytes);
  logo::PixelGrid grid = logo::PixelGrid::Blank(logo::kPictureWidth, logo::kPictureHeight);
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // Only pixels the picture reports as set are made dark; every other pixel keeps what Blank
      // gave it.
      if (picture.PixelAt(row, column)) {
        grid.SetDark(row, column);
      }
    }
  }
  return FormatReading::Read(std::move(grid));
}

}  // namespace

constinit const PictureFormat kNolFormat = {
    .kind = {"an NOL operator logo"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "NOL"); },
    .read = ReadNokiaGraphic};

constinit const PictureFormat kNggFormat = {
    .kind = {"an NGG group graphic"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "NGG"); },
    .read = ReadNokiaGraphic};

constinit const PictureFormat kNcgFormat = {
    .kind = {"an NCG caller graphic"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "NCG"); },
    .read = ReadNokiaGraphic};

}  // namespace images
