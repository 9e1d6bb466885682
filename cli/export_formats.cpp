/*
 * Maps each export extension to the encoder that writes it and to the one command-line setting it
 * takes, through a single constant table. Lookups walk that table in order, comparing regardless
 * of ASCII case, and hand back pointers into it, which stay valid for the whole run. Each encoder
 * adapts one writer to the shared signature and passes on only the setting its row names.
 */
#include "cli/export_formats.h"

#include <array>

#include "logo/file_name.h"
#include "logo/otb_file.h"
#include "logo/pbm_writer.h"
#include "logo/wbmp_file.h"

namespace cli {
namespace {

using Bytes = std::optional<std::vector<std::uint8_t>>;

Bytes Nol(const logo::LogoBitmap& picture, const ExportSettings& settings) {
  return logo::EncodeGraphicFile(logo::GraphicFileKind::kOperatorLogo, picture, settings.network);
}
// Group and caller graphics are given a default-constructed network code, whatever
// settings.network holds.
Bytes Ngg(const logo::LogoBitmap& picture, const ExportSettings&) {
  return logo::EncodeGraphicFile(logo::GraphicFileKind::kGroupGraphic, picture, {});
}
Bytes Ncg(const logo::LogoBitmap& picture, const ExportSettings&) {
  return logo::EncodeGraphicFile(logo::GraphicFileKind::kCallerGraphic, picture, {});
}
Bytes Nlm(const logo::LogoBitmap& picture, const ExportSettings& settings) {
  return logo::EncodeNlmFile(picture, settings.nlm_type);
}
Bytes Otb(const logo::LogoBitmap& picture, const ExportSettings&) {
  return logo::EncodeOtbFile(picture);
}
Bytes Wbmp(const logo::LogoBitmap& picture, const ExportSettings&) {
  return logo::EncodeWbmpFile(picture);
}
Bytes Png(const logo::LogoBitmap& picture, const ExportSettings& settings) {
  return images::EncodePictureImage(picture, images::PictureImageFormat::kPng, settings.colors);
}
Bytes Bmp(const logo::LogoBitmap& picture, const ExportSettings& settings) {
  return images::EncodePictureImage(picture, images::PictureImageFormat::kBmp, settings.colors);
}
Bytes Pbm(const logo::LogoBitmap& picture, const ExportSettings&) {
  return logo::EncodePbmFile(picture);
}

// The order here is the order ExportExtensions and ExportExtensionList give, and the first row
// matching an extension wins.
constexpr std::array kFormats = {
    ExportFormat{"nol", ExportSetting::kNetwork, Nol},
    ExportFormat{"ngg", ExportSetting::kNone, Ngg},
    ExportFormat{"ncg", ExportSetting::kNone, Ncg},
    ExportFormat{"nlm", ExportSetting::kNlmType, Nlm},
    ExportFormat{"otb", ExportSetting::kNone, Otb},
    ExportFormat{"wbmp", ExportSetting::kNone, Wbmp},
    ExportFormat{"png", ExportSetting::kColors, Png},
    ExportFormat{"bmp", ExportSetting::kColors, Bmp},
    ExportFormat{"pbm", ExportSetting::kNone, Pbm},
};

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded; other bytes must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

const ExportFormat* FindExportFormat(std::string_view extension) {
  for (const ExportFormat& format : kFormats) {
    if (EqualIgnoringCase(format.extension, extension)) {
      return &format;
    }
  }
  return nullptr;
}

const ExportFormat* FormatOfFileName(std::string_view path) {
  const std::string_view name = logo::FileNameOf(path);
  // The last dot counts: "logo.v2.PNG" gives "PNG" and so png, "logo" gives nullptr, and "logo."
  // gives an empty extension that no row matches.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    return nullptr;
  }
  return FindExportFormat(name.substr(dot + 1));
}

std::vector<std::string> ExportExtensionList() {
  std::vector<std::string> list;
  for (const ExportFormat& format : kFormats) {
    list.emplace_back(format.extension);
  }
  return list;
}

std::string ExportExtensions() {
  std::string list;
  for (const ExportFormat& format : kFormats) {
    // The separator goes before each entry but the first, so the list has no trailing comma.
    if (!list.empty()) {
      list += ", ";
    }
    list += format.extension;
  }
  return list;
}

}  // namespace cli
