// The formats export writes, one row each, found by the output file's extension regardless
// of case: the Nokia files (.nol, .ngg, .ncg), the other phone formats (.nlm, .otb, .wbmp),
// and the pictures of the web and of paint programs (.png, .bmp, .pbm).
//
// Some formats take a setting from the command line: an operator logo its operator code, an
// NLM file its type, PNG and BMP their two colours. Giving a setting to a format that has no
// place for it is a usage error, told by the command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "images/picture_image_writer.h"
#include "logo/graphic_file_writer.h"
#include "logo/logo_bitmap.h"
#include "logo/nlm_file.h"

namespace cli {

struct ExportSettings {
  // No network at all (000-00), which is also what gammu writes for a source without a code.
  logo::NetworkCode network;
  logo::NlmType nlm_type = logo::NlmType::kOperator;
  images::PictureColors colors;
};

enum class ExportSetting { kNone, kNetwork, kNlmType, kColors };

struct ExportFormat {
  std::string_view extension;  // lower case, without the dot
  ExportSetting setting;       // the one setting it takes, if any
  // The whole file; nothing when the picture writer fails.
  std::optional<std::vector<std::uint8_t>> (*encode)(const logo::LogoBitmap& picture,
                                                     const ExportSettings& settings);
};

// The format whose extension is extension (without the dot, any case); nullptr for none.
const ExportFormat* FindExportFormat(std::string_view extension);
// The format a file name's extension names; nullptr when it names none or there is none.
const ExportFormat* FormatOfFileName(std::string_view path);
// "nol, ngg, ...", for messages and help.
std::string ExportExtensions();
// The same as a list, for the completions.
std::vector<std::string> ExportExtensionList();

}  // namespace cli
