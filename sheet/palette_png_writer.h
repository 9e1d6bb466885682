// PalettePngWriter: a PNG of 8-bit palette pixels written through libpng one row at a time,
// so that the image is never held whole. The encoded bytes go to a WritePiece as they are
// made (in pieces of about kPieceBytes).
//
// libpng reports its errors by a long jump; every call into it is made from a function that
// has nothing to unwind, and a failure is returned as false. After a false nothing more is
// written.
#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "logo/replacing_file_writer.h"

namespace sheet {

struct PaletteColor {
  std::uint8_t red, green, blue;
};

class PalettePngWriter {
 public:
  static constexpr std::size_t kPieceBytes = 1 << 16;

  explicit PalettePngWriter(const logo::WritePiece& write);
  ~PalettePngWriter();
  PalettePngWriter(const PalettePngWriter&) = delete;
  PalettePngWriter& operator=(const PalettePngWriter&) = delete;

  // The header and palette; width and height at most libpng's default limit.
  bool Begin(std::uint32_t width, std::uint32_t height, std::span<const PaletteColor> palette);
  // One row of width palette indices, top row first.
  bool WriteRow(std::span<const std::uint8_t> row);
  // The image's end, after its last row; everything is handed to write by then.
  bool Finish();

 private:
  static void Collect(png_structp png, png_bytep data, png_size_t length);
  static void Flush(png_structp png);
  bool BeginPng(std::uint32_t width, std::uint32_t height, const png_color* colors, int count);
  bool WriteRowPng(const std::uint8_t* row);
  bool FinishPng();
  bool HandOver(std::size_t at_least);

  const logo::WritePiece& write_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<std::uint8_t> pending_;
  bool failed_ = false;
};

}  // namespace sheet
