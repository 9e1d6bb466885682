// PNG files as an entry of the table of formats: recognised by the PNG signature, decoded by
// Qt's "png" reader, after two checks of the file that decoder would otherwise make too late.
//
// The size: Qt's reader reads on to the first image data to learn it, so the size the IHDR
// chunk (which must come first) declares is read here and a side above the limit refused
// before decoding.
//
// The chunks: libpng sets aside as much memory as a chunk's length field declares before it
// reads the chunk's data, so a 250-byte file whose chunk claims 2 GB would cost 2 GB. The
// chunks are walked by their lengths from the one after the signature to IEND (or the file's
// end), the same way libpng reads them, and a file with a chunk that runs past the file's end
// is refused without decoding: no memory is set aside that the bytes present do not fill.
#pragma once

#include <cstdint>
#include <span>

#include "images/formats/picture_format.h"

namespace images {

extern const PictureFormat kPngFormat;

enum class DeclaredLengths {
  kWithinFile,
  kBeyondFile,  // a chunk runs past the file's end: damaged
  kUnreadable,  // a read of the file failed
};

// first_bytes: the bytes read from the file's start (the whole file when it is small); the
// chunk headers beyond them are read from fd. file_size: the whole file's length.
DeclaredLengths CheckPngChunkLengths(std::span<const std::uint8_t> first_bytes, int fd,
                                     std::uint64_t file_size);

}  // namespace images
