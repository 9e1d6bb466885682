// The kinds of file the import does not read but can name, so that a refusal says what a
// file is instead of only that it is no picture of the kinds read: JPEG, TIFF and WebP
// pictures, PDF documents, Logoferry backup databases, text files and empty files. Recognised by
// their first bytes alone; the picture kinds that are read (picture_formats.h) are asked first,
// since a plain PBM or an XBM is text too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "images/formats/picture_format.h"

namespace images {

// The most first bytes the recognition looks at: a text file is told by these.
inline constexpr std::size_t kUnreadKindBytes = 1024;

inline constexpr FileKind kJpegPicture{"a JPEG picture"};
inline constexpr FileKind kTiffPicture{"a TIFF picture"};
inline constexpr FileKind kWebPPicture{"a WebP picture"};
inline constexpr FileKind kPdfDocument{"a PDF document"};
inline constexpr FileKind kLogoferryDatabase{"a Logoferry backup database"};
inline constexpr FileKind kTextFile{"a text file"};
inline constexpr FileKind kEmptyFile{"an empty file"};

// The kind of the file whose first bytes are start (up to kUnreadKindBytes of them, or all)
// and whose length is file_size, among those above; nothing for a file of no kind named here.
std::optional<FileKind> UnreadFileKind(std::span<const std::uint8_t> start,
                                       std::uint64_t file_size);

// True when the file looks like a Logoferry backup database (a Palm OS database in the layout
// of logo/database_layout.h): the header and count present (78 bytes), a zero byte ending the
// 32-byte name field, a record list and its gap within the file, and, when there are records,
// a first list entry naming the offset just after them, as every writer of the format puts
// it. Only a look, for naming a file; whether a file is read as a database is decided where
// it is read.
bool LooksLikeLogoferryDatabase(std::span<const std::uint8_t> start, std::uint64_t file_size);

}  // namespace images
