#include "images/picture_formats.h"

#include <array>
#include <string_view>

#include "images/bmp_pixels.h"
#include "images/png_chunks.h"
#include "logo/nlm_file.h"
#include "logo/otb_file.h"
#include "logo/wbmp_file.h"

namespace logo {
namespace {

bool StartsWith(StartOfFile start, std::string_view signature) {
  return start.size() >= signature.size() &&
         std::string_view(reinterpret_cast<const char*>(start.data()), signature.size()) ==
             signature;
}

// Netpbm's "P" and one of two digits (the plain and the raw form), followed by the white
// space that ends the magic number.
bool IsNetpbm(StartOfFile start, char plain, char raw) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  return start.size() >= 3 && start[0] == 'P' && (start[1] == plain || start[1] == raw) &&
         kWhiteSpace.find(static_cast<char>(start[2])) != std::string_view::npos;
}

// The formats without a signature are recognised by the layout their header and length give.
template <std::optional<RowBitmapLayout> (*kLayout)(StartOfFile, std::uint64_t)>
bool HasLayout(StartOfFile start, std::uint64_t file_size) {
  return kLayout(start, file_size).has_value();
}

const std::array kPictureFormats = {
    // NLM, "NLM "; damaged or short ones too, which its layout then refuses.
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return HasNlmSignature(start); },
        .row_bitmap_layout = NlmLayout},
    // OTB: 00 width height 01, and exactly the rows those call for.
    PictureFormat{.recognises = HasLayout<OtbLayout>, .row_bitmap_layout = OtbLayout},
    // WBMP type 0: 00 00 width height (multi-byte), and exactly the rows those call for.
    PictureFormat{.recognises = HasLayout<WbmpLayout>, .row_bitmap_layout = WbmpLayout},
    PictureFormat{
        .recognises = [](StartOfFile start,
                         std::uint64_t) { return StartsWith(start, "\x89PNG\r\n\x1a\n"); },
        .qt_reader = "png",
        .declared_size = DeclaredPngSize,
        .declared_lengths = CheckPngChunkLengths},
    // Its first frame.
    PictureFormat{.recognises =
                      [](StartOfFile start, std::uint64_t) {
                        return StartsWith(start, "GIF87a") || StartsWith(start, "GIF89a");
                      },
                  .qt_reader = "gif",
                  .declared_size = DeclaredGifSize},
    // Every bit depth.
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return StartsWith(start, "BM"); },
        .qt_reader = "bmp",
        .declared_size = DeclaredBmpSize,
        .declared_lengths = CheckBmpPixelRows,
        .canvas = BmpRunLengthCanvas},
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return IsNetpbm(start, '1', '4'); },
        .qt_reader = "pbm"},
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return IsNetpbm(start, '2', '5'); },
        .qt_reader = "pgm"},
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return IsNetpbm(start, '3', '6'); },
        .qt_reader = "ppm"},
    PictureFormat{
        .recognises = [](StartOfFile start, std::uint64_t) { return StartsWith(start, "#define"); },
        .qt_reader = "xbm"},
};

}  // namespace

const PictureFormat* PictureFormatOf(StartOfFile start, std::uint64_t file_size) {
  for (const PictureFormat& format : kPictureFormats) {
    if (format.recognises(start, file_size)) {
      return &format;
    }
  }
  return nullptr;
}

}  // namespace logo
