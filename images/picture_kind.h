// The one place that decides what kind of file an import reads, by the file's content and
// never its name. A new format gets its kind here and its reader in picture_file.cpp.
//
// Order: the three Nokia signatures first, exactly as the Nokia import reads them; then NLM by
// its signature, OTB and WBMP (which have none) only when the header is well formed and the
// length exactly what it calls for; then each other picture format by its own signature. A
// file that is none of them is kNone: no installed image plugin is ever asked to guess, since
// some (TGA, for one) take almost any bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace logo {

enum class PictureKind {
  kNone,
  kNokiaGraphic,  // NOL, NGG, NCG
  kNlm,           // "NLM "; damaged or short ones too, which the reader then refuses
  kOtb,           // 00 width height 01, and exactly the rows those call for
  kWbmp,          // 00 00 width height (multi-byte), and exactly the rows those call for
  kPng,           // 89 'PNG' 0D 0A 1A 0A
  kGif,           // "GIF87a" or "GIF89a"
  kBmp,           // "BM"
  kPbm,           // "P1" or "P4"
  kPgm,           // "P2" or "P5"
  kPpm,           // "P3" or "P6"
  kXbm,           // "#define"
};

// How many of a file's first bytes the decision needs at most.
inline constexpr std::size_t kPictureKindBytes = 16;

// start: the file's first bytes (kPictureKindBytes of them, or the whole file when it is
// shorter); file_size: the whole file's length.
PictureKind KindOfPictureFile(std::span<const std::uint8_t> start, std::uint64_t file_size);

}  // namespace logo
