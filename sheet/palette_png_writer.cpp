#include "sheet/palette_png_writer.h"

#include <csetjmp>

namespace sheet {
namespace {

// libpng would print its errors and warnings itself; the caller tells a failure once, in its
// own words, so both are kept quiet here. An error handler must not return: it jumps back to
// the setjmp of the call that failed.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

PalettePngWriter::PalettePngWriter(const logo::WritePiece& write) : write_(write) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &FailQuietly, &IgnoreWarning);
  if (png_ != nullptr) {
    info_ = png_create_info_struct(png_);
  }
  failed_ = info_ == nullptr;
  pending_.reserve(2 * kPieceBytes);
}

PalettePngWriter::~PalettePngWriter() {
  png_destroy_write_struct(&png_, &info_);
}

void PalettePngWriter::Collect(png_structp png, png_bytep data, png_size_t length) {
  auto* writer = static_cast<PalettePngWriter*>(png_get_io_ptr(png));
  writer->pending_.insert(writer->pending_.end(), data, data + length);
}

void PalettePngWriter::Flush(png_structp) {}

bool PalettePngWriter::HandOver(std::size_t at_least) {
  if (!failed_ && pending_.size() >= at_least && !pending_.empty()) {
    failed_ = !write_(pending_);
    pending_.clear();
  }
  return !failed_;
}

bool PalettePngWriter::Begin(std::uint32_t width, std::uint32_t height,
                             std::span<const PaletteColor> palette) {
  if (failed_ || palette.empty() || palette.size() > PNG_MAX_PALETTE_LENGTH) {
    return false;
  }
  std::array<png_color, PNG_MAX_PALETTE_LENGTH> colors{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colors[i] = {palette[i].red, palette[i].green, palette[i].blue};
  }
  failed_ = !BeginPng(width, height, colors.data(), static_cast<int>(palette.size()));
  return HandOver(0);
}

bool PalettePngWriter::BeginPng(std::uint32_t width, std::uint32_t height, const png_color* colors,
                                int count) {
  if (setjmp(png_jmpbuf(png_))) {
    return false;
  }
  png_set_write_fn(png_, this, &PalettePngWriter::Collect, &PalettePngWriter::Flush);
  png_set_IHDR(png_, info_, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png_, info_, colors, count);
  // Palette images compress best unfiltered; long runs of paper and field make the rest.
  png_set_filter(png_, 0, PNG_FILTER_NONE);
  png_write_info(png_, info_);
  return true;
}

bool PalettePngWriter::WriteRow(std::span<const std::uint8_t> row) {
  if (failed_ || row.size() != png_get_image_width(png_, info_)) {
    failed_ = true;
    return false;
  }
  failed_ = !WriteRowPng(row.data());
  return HandOver(kPieceBytes);
}

bool PalettePngWriter::WriteRowPng(const std::uint8_t* row) {
  if (setjmp(png_jmpbuf(png_))) {
    return false;
  }
  png_write_row(png_, row);
  return true;
}

bool PalettePngWriter::Finish() {
  if (failed_) {
    return false;
  }
  failed_ = !FinishPng();
  return HandOver(0);
}

bool PalettePngWriter::FinishPng() {
  if (setjmp(png_jmpbuf(png_))) {
    return false;
  }
  png_write_end(png_, info_);
  return true;
}

}  // namespace sheet
