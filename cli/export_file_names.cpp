/*
 * Builds one export file name per picture in two passes: the first decodes and cleans each name
 * and counts how often each case-folded name occurs, and the second picks each final stem from
 * those counts and from the set of stems already handed out, then appends the extension.
 */
#include "cli/export_file_names.h"

#include <map>
#include <set>

#include "logo/single_byte_text.h"

namespace cli {
namespace {

std::string SafeForFileSystem(std::string_view utf8) {
  std::string safe;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
    if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      // Both bytes of such a control become one '_', so the second byte is skipped here.
      safe += '_';
      ++i;
      continue;
    }
    // Bytes from 0x80 up pass through unless they form a C1 pair, so letters decoded from
    // Windows-1252 stay as they are.
    const bool refused =
        byte < 0x20 || byte == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(static_cast<char>(byte)) != std::string_view::npos;
    safe += refused ? '_' : static_cast<char>(byte);
  }
  // A leading '-' would make the file read as an option by the next program given it.
  if (safe.starts_with('.') || safe.starts_with('-')) {
    safe[0] = '_';
  }
  return safe;
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return folded;
}

}  // namespace

std::vector<std::string> ExportFileNames(const logo::LogoCollection& collection,
                                         std::string_view extension) {
  std::vector<std::string> stems;
  std::map<std::string, int> uses;
  for (const logo::LogoRecord& record : collection) {
    stems.push_back(SafeForFileSystem(logo::Windows1252ToUtf8(record.NameView())));
    ++uses[Folded(stems.back())];
  }
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (std::size_t index = 0; index < stems.size(); ++index) {
    const std::string number = std::to_string(index);
    std::string stem = stems[index].empty()             ? number
                       : uses[Folded(stems[index])] > 1 ? stems[index] + "-" + number
                                                        : stems[index];
    // With stems "a", "a" and "a-1", the shared "a" gives "a-0" and "a-1", and the third, unique
    // but now taken, becomes "a-1-2" here.
    while (!taken.insert(Folded(stem)).second) {
      stem += "-" + number;
    }
    names.push_back(stem + "." + std::string(extension));
  }
  return names;
}

}  // namespace cli
