#include "tests/cli/cli_fixture.h"

#include <algorithm>

namespace cli_test {

using logo_test::Bytes;

bool PatternIsDark(int row, int column) {
  return column < row / 2 || column == 71 - 3 * row || (column + 2 * row) % 11 == 4;
}

logo::LogoBitmap PatternPicture() {
  return logo_test::PictureWhere(PatternIsDark);
}

logo_test::StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture) {
  logo_test::StoredRecord stored{};
  std::copy(name.begin(), name.end(), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + logo::kNameFieldBytes);
  return stored;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

void CliFixture::SetUp() {
  logo::LogoBitmap dark;
  dark.bytes.fill(0xFF);
  db_bytes_ = logo_test::DatabaseFile(
      logo_test::SampleHeader(), 3,
      {StoredRecordOf("Blank", logo::LogoBitmap{}), StoredRecordOf("Dark", dark),
       StoredRecordOf("Caf\xE9", PatternPicture())});
  logo_test::WriteFile(DatabasePath(), db_bytes_);
}

std::vector<std::string> CliFixture::Expand(const std::vector<std::string>& arguments) const {
  std::vector<std::string> expanded;
  for (std::string argument : arguments) {
    for (const auto& [placeholder, value] :
         {std::pair<std::string, std::string>{"{DB}", DatabasePath().string()},
          {"{DIR}", dir_.Path().string()}}) {
      for (std::size_t at = argument.find(placeholder); at != std::string::npos;
           at = argument.find(placeholder, at + value.size())) {
        argument.replace(at, placeholder.size(), value);
      }
    }
    expanded.push_back(argument);
  }
  return expanded;
}

}  // namespace cli_test
