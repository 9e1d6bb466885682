/*
 * Recognises the three Netpbm formats by their first three bytes and hands every file it
 * recognises to Qt's reader of the same name, with nothing checked here beforehand.
 */
#include "images/formats/netpbm_formats.h"

#include <string_view>

namespace images {
namespace {

// "P", then plain or raw, then white space.
template <char kPlain, char kRaw>
bool HasMagicNumber(const FileStart& file) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const std::span<const std::uint8_t> start = file.bytes;
  // Fewer than three bytes never match; "P4\n" is a raw PBM, while "P4x" is refused because the
  // third byte must be white space ending the magic number.
  return start.size() >= 3 && start[0] == 'P' && (start[1] == kPlain || start[1] == kRaw) &&
         kWhiteSpace.find(static_cast<char>(start[2])) != std::string_view::npos;
}

}  // namespace

constinit const PictureFormat kPbmFormat = {
    .kind = {"a PBM picture"},
    .recognises = HasMagicNumber<'1', '4'>,
    .read = [](const FileStart&) { return FormatReading::DecodeWithQt("pbm"); }};

constinit const PictureFormat kPgmFormat = {
    .kind = {"a PGM picture"},
    .recognises = HasMagicNumber<'2', '5'>,
    .read = [](const FileStart&) { return FormatReading::DecodeWithQt("pgm"); }};

constinit const PictureFormat kPpmFormat = {
    .kind = {"a PPM picture"},
    .recognises = HasMagicNumber<'3', '6'>,
    .read = [](const FileStart&) { return FormatReading::DecodeWithQt("ppm"); }};

}  // namespace images
