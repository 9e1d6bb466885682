// Importing Nokia phone-graphics files: operator logos ("NOL") and group or caller graphics
// ("NGG", "NCG").
//
// Layout as read here: a three-letter signature, the rest of the header skipped unread (13
// more bytes for NGG and NCG, 17 for NOL), then 1,008 pixel characters, 14 rows of 72, top
// row first, '1' dark and every other byte background (line breaks too, so a file with one
// row per line reads shifted). The rest of the file is ignored and never read. Every file is
// taken as 72 x 14; a file that ends inside the pixel area still imports, the pixels it does
// not reach being background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "logo/graphic_file_layout.h"
#include "logo/graphic_file_writer.h"
#include "logo/import_outcome.h"
#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace logo {

// The most bytes a Nokia file's picture is read from: the NOL signature and header (20
// bytes) and the pixel area (1,008).
inline constexpr std::size_t kNokiaGraphicReadBytes =
    kOperatorLogoHeaderBytes + kGraphicPixelCharacters;

// True when start (a file's first bytes) begins with one of the three signatures, exactly.
bool HasNokiaSignature(std::span<const std::uint8_t> start);
// The picture of a Nokia file whose first bytes are start (at most kNokiaGraphicReadBytes
// are looked at; fewer when the file is shorter). The signature must have been checked.
LogoBitmap DecodeNokiaGraphic(std::span<const std::uint8_t> start);

// Reads the Nokia file at path: its picture, or what kept it from being read (the open, a
// file that is not a regular one, a read error; a signature other than the three: kNotValid).
PictureReading ReadGraphicFile(const std::string& path);

// Reads the file at path into store.current_picture, then adds a picture-menu entry (and
// refreshes the menu bar) and appends a record, both under the name made from the path.
// On failure the user is told why (ImportFailureText: "Couldn't open file.", "No valid Pix
// file.") and store and menu are unchanged.
bool ImportGraphicFile(const std::string& path, LogoStore& store, UserInterface& ui);

// The operator code of the NOL file at path (the two little-endian numbers after its
// signature and version), which says the network its logo is for; nothing when path is no
// regular file that reads, does not begin with "NOL" or ends before the code.
std::optional<NetworkCode> ReadOperatorLogoCode(const std::string& path);

// The picture name for a path, as single-byte text: the part after the last '/', converted
// from UTF-8 to Windows-1252 ('?' for a character without a single-byte form; bytes that are
// not UTF-8 are kept), then cut at its first '.', at most 30 characters. May be empty.
std::string PictureNameFromPath(std::string_view path);

}  // namespace logo
