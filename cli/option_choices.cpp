/*
 * Keeps one process-wide map from an option's address to its fixed values, filled by WithChoices
 * and read by ChoicesOf.
 */
#include "cli/option_choices.h"

#include <map>

namespace cli {
namespace {

std::map<const CLI::Option*, std::vector<std::string>>& Choices() {
  static std::map<const CLI::Option*, std::vector<std::string>> choices;
  return choices;
}

}  // namespace

CLI::Option* WithChoices(CLI::Option* option, std::vector<std::string> values) {
  Choices()[option] = std::move(values);
  return option;
}

const std::vector<std::string>& ChoicesOf(const CLI::Option* option) {
  // A static empty vector, so the reference returned for an option without choices stays valid.
  static const std::vector<std::string> kNone;
  const auto found = Choices().find(option);
  return found == Choices().end() ? kNone : found->second;
}

}  // namespace cli
