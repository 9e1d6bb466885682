// export's format settings on the command line: --network MCC-MNC, --nlm-type and
// --colors FG,BG. Malformed values are usage errors found while parsing; a setting given for
// a format with no place for it is a usage error told by CheckFitsFormat.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cli/export_formats.h"
#include "logo/graphic_file_writer.h"
#include "logo/nlm_file.h"

namespace cli {

// "262-42": a country code of three digits, a hyphen, a network code of two or three. The
// numbers are stored as they are, so "262-042" and "262-42" give the same code.
std::optional<logo::NetworkCode> ParseNetworkCode(std::string_view text);
// "000000,66CC66": the dark colour, a comma, the background colour, six hex digits each.
std::optional<images::PictureColors> ParseColors(std::string_view text);

class ExportOptions {
 public:
  void Declare(CLI::App& command);

  // Whether every setting given fits format; if not, tells the user which and returns false.
  bool CheckFitsFormat(const ExportFormat& format) const;

  [[nodiscard]] ExportSettings Settings() const;

 private:
  std::string network_;
  std::string nlm_type_;
  std::string colors_;
  CLI::Option* network_option_ = nullptr;
  CLI::Option* nlm_type_option_ = nullptr;
  CLI::Option* colors_option_ = nullptr;
};

}  // namespace cli
