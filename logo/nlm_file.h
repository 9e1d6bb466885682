// NLM files, the logo files of the phone maker's own PC software.
//
// Layout as gammu writes and reads it: "NLM " (4 bytes), 01, the logo's type (00 operator,
// 01 caller, 02 startup, 03 picture), the number of pictures less one (00), width, height,
// 01, then the picture in rows of whole bytes, a set bit dark. Only the first picture is read;
// the program's picture is written as one 72 x 14 picture, 136 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "logo/row_bitmap.h"

namespace logo {

// True when start (a file's first bytes) begins with "NLM ".
bool HasNlmSignature(std::span<const std::uint8_t> start);
// The layout of an NLM file whose first bytes are start and whose length is file_size;
// nothing when the header is damaged or the file too short for the picture it declares.
std::optional<RowBitmapLayout> NlmLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size);

enum class NlmType : std::uint8_t { kOperator = 0, kCaller = 1, kStartup = 2, kPicture = 3 };

// The whole NLM file of picture, of the type given.
std::vector<std::uint8_t> EncodeNlmFile(const LogoBitmap& picture, NlmType type);

}  // namespace logo
