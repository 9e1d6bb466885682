#include "cli/database_arguments.h"

#include <algorithm>
#include <cstdint>

#include "cli/error_report.h"

namespace cli {
namespace {

// CLI11 would also take "+3", "0x3" or "3.0" for a number; an index is plain digits.
const CLI::Validator& DecimalIndex() {
  static const CLI::Validator validator(
      [](const std::string& text) -> std::string {
        const bool digits_only = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
          return c >= '0' && c <= '9';
        });
        return digits_only ? std::string() : "'" + text + "' is not a picture index (0, 1, 2, ...)";
      },
      "INDEX");
  return validator;
}

}  // namespace

PictureIndex& PictureIndex::operator=(const std::string& digits) {
  written = digits;
  value = 0;
  for (const char digit : digits) {
    const auto add = static_cast<std::size_t>(digit - '0');
    if (value > (SIZE_MAX - add) / 10) {
      value = SIZE_MAX;
      break;
    }
    value = value * 10 + add;
  }
  return *this;
}

void AddDatabaseArgument(CLI::App& command, std::string& path) {
  command.add_option("DB", path, "The backup database (LogoferryDB.PDB)")->required();
}

CLI::Option* AddIndexArgument(CLI::App& command, const std::string& name, PictureIndex& index,
                              const std::string& description) {
  return command.add_option(name, index, description)->check(DecimalIndex())->type_name("INDEX");
}

CLI::Option* AddIndexesArgument(CLI::App& command, const std::string& name,
                                std::vector<PictureIndex>& indexes,
                                const std::string& description) {
  return command.add_option(name, indexes, description)->check(DecimalIndex())->type_name("INDEX");
}

bool LoadNamedDatabase(const std::string& path, logo::DatabaseUse use, LoadedDatabase& database,
                       CliUserInterface& ui) {
  if (!logo::LoadDatabaseAt(path, database.state, database.store, ui, use)) {
    ReportFileError(path, ui.TakeMessage());
    return false;
  }
  return true;
}

const logo::LogoRecord* PictureAt(const LoadedDatabase& database, const PictureIndex& index) {
  const std::int32_t count = database.store.collection.Count();
  if (index.value >= static_cast<std::size_t>(count)) {
    ReportFileError(database.state.path, "it holds " + std::to_string(count) +
                                             (count == 1 ? " picture" : " pictures") +
                                             ", so there is no picture " + index.written);
    return nullptr;
  }
  return database.store.collection.RecordAt(static_cast<std::int64_t>(index.value));
}

}  // namespace cli
