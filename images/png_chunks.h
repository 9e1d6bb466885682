// Whether a PNG file's chunks lie within the file, checked before Qt's reader sees it.
//
// libpng sets aside as much memory as a chunk's length field declares before it reads the
// chunk's data, so a 250-byte file whose chunk claims 2 GB would cost 2 GB. The chunks are
// walked by their lengths from the one after the signature to IEND (or the file's end), the
// same way libpng reads them, and a file with a chunk that runs past the file's end is
// refused without decoding: no memory is set aside that the bytes present do not fill.
#pragma once

#include <cstdint>
#include <span>

#include "images/declared_size.h"

namespace logo {

// first_bytes: the bytes read from the file's start (the whole file when it is small); the
// chunk headers beyond them are read from fd. file_size: the whole file's length.
DeclaredLengths CheckPngChunkLengths(std::span<const std::uint8_t> first_bytes, int fd,
                                     std::uint64_t file_size);

}  // namespace logo
