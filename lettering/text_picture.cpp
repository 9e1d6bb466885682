/*
 * DrawTextPicture turns a request into a picture in fixed steps: it finds the font, checks the
 * two-line rule, opens the font, converts the lines to code points, sets them and checks their
 * width. It then places each line into a fresh bitmap. Each failed step fills refusal with one
 * message and returns false without touching picture. SmallerFontThatFits only chooses the font a
 * too-wide refusal suggests.
 */
#include "lettering/text_picture.h"

#include <cstdio>
#include <vector>

#include "lettering/bitmap_font.h"
#include "lettering/font_catalog.h"
#include "lettering/messages.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace lettering {
namespace {

// This covers the C0 controls, DEL and the C1 range.
bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

// The character as a message names it: itself in quotes and its code, or only the code for a
// control character, which would disturb the message's line.
std::string NameOfCharacter(char32_t code_point) {
  // Sixteen bytes hold "U+", at most eight hex digits and the terminator.
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(code_point));
  if (IsControl(code_point)) {
    return code;
  }
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about "literal" + string at -O3.
  std::string name = "\"";
  name += logo::CodePointToUtf8(code_point);
  name += "\" (";
  name += code;
  name += ')';
  return name;
}

// The lines of text set in font; when the font lacks a character, nothing and that character.
std::optional<std::vector<SetLine>> SetLines(const BitmapFont& font,
                                             const std::vector<std::u32string>& lines,
                                             char32_t& lacking) {
  std::vector<SetLine> set;
  for (const std::u32string& line : lines) {
    std::vector<Glyph> glyphs;
    for (char32_t code_point : line) {
      // A control character counts as lacking without asking the font, so it is reported by code
      // only.
      std::optional<Glyph> glyph = IsControl(code_point) ? std::nullopt : font.GlyphFor(code_point);
      if (!glyph) {
        lacking = code_point;
        return std::nullopt;
      }
      glyphs.push_back(std::move(*glyph));
    }
    // Each line is set on its own with the pen starting at 0.
    set.push_back(SetGlyphs(glyphs, font.Ascent()));
  }
  return set;
}

// The widest ink over all lines; lines without ink count as 0.
int WidestLine(const std::vector<SetLine>& lines) {
  int widest = 0;
  for (const SetLine& line : lines) {
    widest = std::max(widest, line.Width());
  }
  return widest;
}

// The largest font shorter than too_wide's that takes the lines and sets them within the
// picture's width, or nullptr.
const BitmapFontEntry* SmallerFontThatFits(const BitmapFontEntry& too_wide,
                                           const std::vector<std::u32string>& lines) {
  const auto fonts = BitmapFonts();
  // The catalog is smallest first, so this walk tries the largest font first. Fonts as tall as
  // too_wide or taller are skipped, and so are one-line fonts when there are two lines. For
  // example, "large" on one line tries medium, then small, then tiny.
  for (auto entry = fonts.rbegin(); entry != fonts.rend(); ++entry) {
    if (entry->cell_height >= too_wide.cell_height ||
        (lines.size() > 1 && !entry->TakesTwoLines())) {
      continue;
    }
    const std::optional<BitmapFont> font = BitmapFont::Open(*entry);
    char32_t lacking = 0;
    // A font that cannot be opened or lacks a character is skipped.
    const auto set = font ? SetLines(*font, lines, lacking) : std::nullopt;
    if (set && WidestLine(*set) <= logo::kPictureWidth) {
      return &*entry;
    }
  }
  return nullptr;
}

}  // namespace

// Names are joined with ", ". With two_lines_only set, only fonts of at most kTwoLineRows rows are
// listed.
std::string FontNames(bool two_lines_only) {
  std::string names;
  for (const BitmapFontEntry& font : BitmapFonts()) {
    if (two_lines_only && !font.TakesTwoLines()) {
      continue;
    }
    if (!names.empty()) {
      names += ", ";
    }
    names += font.name;
  }
  return names;
}

bool DrawTextPicture(const TextPictureRequest& request, logo::LogoBitmap& picture,
                     std::string& refusal) {
  const bool two_lines = request.second_line.has_value();
  // Without a font name, one line takes kDefaultOneLineFont and two lines take
  // kDefaultTwoLineFont.
  const std::string_view font_name =
      request.font_name.value_or(two_lines ? kDefaultTwoLineFont : kDefaultOneLineFont);
  const BitmapFontEntry* entry = FindBitmapFont(font_name);
  if (entry == nullptr) {
    refusal = logo::messages::Fill(messages::kUnknownFont, {font_name, FontNames(false)});
    return false;
  }
  if (two_lines && !entry->TakesTwoLines()) {
    refusal =
        logo::messages::Fill(messages::kFontTakesOneLine,
                             {entry->name, std::to_string(entry->cell_height), FontNames(true)});
    return false;
  }
  const std::optional<BitmapFont> font = BitmapFont::Open(*entry);
  if (!font) {
    refusal = logo::messages::Fill(messages::kCouldNotReadFont, {entry->path, entry->package});
    return false;
  }

  std::vector<std::u32string> lines = {logo::Utf8ToCodePoints(request.first_line)};
  if (two_lines) {
    lines.push_back(logo::Utf8ToCodePoints(*request.second_line));
  }
  char32_t lacking = 0;
  const std::optional<std::vector<SetLine>> set = SetLines(*font, lines, lacking);
  if (!set) {
    refusal = logo::messages::Fill(messages::kFontLacksCharacter,
                                   {entry->name, NameOfCharacter(lacking)});
    return false;
  }
  if (const int width = WidestLine(*set); width > logo::kPictureWidth) {
    const BitmapFontEntry* smaller = SmallerFontThatFits(*entry, lines);
    refusal = smaller != nullptr
                  ? logo::messages::Fill(messages::kTextTooWideSmallerFits,
                                         {std::to_string(width), entry->name, smaller->name})
                  : logo::messages::Fill(messages::kTextTooWideNoFontFits,
                                         {std::to_string(width), entry->name});
    return false;
  }

  // The drawing goes into a fresh bitmap so that picture changes only on success.
  logo::LogoBitmap drawn;
  // One line gets all 14 rows; two lines get 7 each.
  const int rows_per_line = logo::kPictureHeight / static_cast<int>(set->size());
  for (std::size_t i = 0; i < set->size(); ++i) {
    PlaceLine((*set)[i], entry->cell_height, static_cast<int>(i) * rows_per_line, rows_per_line,
              request.alignment, drawn);
  }
  // Text of spaces only, or ink clipped away entirely, leaves the bitmap blank, and that is
  // refused.
  if (drawn.IsBlank()) {
    refusal = messages::kTextDrawsNothing;
    return false;
  }
  picture = drawn;
  return true;
}

}  // namespace lettering
