// The one table of the formats an import reads, each an entry of its own file: which kind a
// file is, decided by its content (never its name), in one place, and the same for every
// caller, the import and the programs that load no picture library alike. A new format is
// one file and one row here.
//
// Order: the three Nokia signatures first, exactly as the Nokia import reads them; then NLM
// by its signature, OTB and WBMP (which have none) only when the header is well formed and
// the length exactly what it calls for; then each other picture format by its own signature.
// A file that is none of them has no format: no installed image plugin is ever asked to
// guess, since some (TGA, for one) take almost any bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "images/formats/picture_format.h"

namespace images {

// The formats of the table, as a message lists them for a file of none of them; a new format
// joins it here too.
inline constexpr std::string_view kFormatsReadInWords =
    "PNG, GIF, BMP, PBM/PGM/PPM, XBM, NOL, NGG, NCG, NLM, OTB and WBMP";

// The format of file, or nullptr when it is none of them. Looks at file.bytes only.
const PictureFormat* PictureFormatOf(const FileStart& file);

// The kind of the picture file whose first bytes are start (at least kRecognitionBytes of
// them, or the whole file) and whose length is file_size, as the import decides it; nothing
// when the import reads no such kind. A file of a kind may still be damaged: only reading it
// tells.
std::optional<FileKind> RecognisedPictureKind(std::span<const std::uint8_t> start,
                                              std::uint64_t file_size);

}  // namespace images
