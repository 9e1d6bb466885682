/*
 * Finds a file's picture kind from its first bytes and its length alone. The tests run in a fixed
 * order and the first that holds decides the kind, so a file that meets two tests gets the earlier
 * one. Layout checks for OTB and WBMP also use file_size. Plain signature matches follow, and the
 * Netpbm magic numbers come last.
 */
#include "images/picture_kind.h"

#include <string_view>

#include "logo/graphic_file.h"
#include "logo/nlm_file.h"
#include "logo/otb_file.h"
#include "logo/wbmp_file.h"

namespace logo {
namespace {

// Only signature.size() bytes are compared, and a start shorter than the signature never matches,
// so a file cut short is never read past its end.
bool StartsWith(std::span<const std::uint8_t> start, std::string_view signature) {
  return start.size() >= signature.size() &&
         std::string_view(reinterpret_cast<const char*>(start.data()), signature.size()) ==
             signature;
}

// Netpbm's "P1" to "P6", followed by the white space that ends the magic number.
PictureKind NetpbmKind(std::span<const std::uint8_t> start) {
  // Three bytes are needed: 'P', a digit and white space. For example, "P4\n" is kPbm, "P4x" is
  // refused at the white-space test, and "P7 " passes that test but falls to default.
  if (start.size() < 3 || start[0] != 'P') {
    return PictureKind::kNone;
  }
  const std::string_view white_space = " \t\r\n\v\f";
  if (white_space.find(static_cast<char>(start[2])) == std::string_view::npos) {
    return PictureKind::kNone;
  }
  switch (start[1]) {
    case '1':
    case '4':
      return PictureKind::kPbm;
    case '2':
    case '5':
      return PictureKind::kPgm;
    case '3':
    case '6':
      return PictureKind::kPpm;
    default:
      return PictureKind::kNone;
  }
}

}  // namespace

// The order must hold: OTB and WBMP have no signature, so they are judged by header and exact
// length, after the Nokia and NLM signatures.
PictureKind KindOfPictureFile(std::span<const std::uint8_t> start, std::uint64_t file_size) {
  if (HasNokiaSignature(start)) {
    return PictureKind::kNokiaGraphic;
  }
  if (HasNlmSignature(start)) {
    return PictureKind::kNlm;
  }
  if (OtbLayout(start, file_size)) {
    return PictureKind::kOtb;
  }
  if (WbmpLayout(start, file_size)) {
    return PictureKind::kWbmp;
  }
  if (StartsWith(start, "\x89PNG\r\n\x1a\n")) {
    return PictureKind::kPng;
  }
  if (StartsWith(start, "GIF87a") || StartsWith(start, "GIF89a")) {
    return PictureKind::kGif;
  }
  if (StartsWith(start, "BM")) {
    return PictureKind::kBmp;
  }
  if (StartsWith(start, "#define")) {
    return PictureKind::kXbm;
  }
  return NetpbmKind(start);
}

}  // namespace logo
