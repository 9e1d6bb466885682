/*
 * Reads the picture named by a command's DB|FILE and optional INDEX and hands it to
 * SmartMessageOptions to become messages. Whether INDEX was given decides where the picture comes
 * from and, through CodeSource, whether a network code may come from the picture. Declare must run
 * first so that index_option_ and command_ are set.
 */
#include "cli/smart_message_source.h"

#include "cli/database_arguments.h"
#include "cli/picture_import.h"
#include "cli/picture_orientation.h"
#include "logo/graphic_file.h"

namespace cli {
namespace {

// A picture as the command reads it, with what the messages may need of its source.
struct Source {
  logo::LogoBitmap picture;
  std::string name;                       // single-byte text
  std::optional<logo::NetworkCode> code;  // a .nol file's own
};

std::optional<Source> FromDatabase(const DatabaseArgument& db, const PictureIndex& index) {
  LoadedDatabase database;
  if (!LoadNamedDatabase(db, logo::DatabaseUse::kOnlyToRead, database)) {
    return std::nullopt;
  }
  const logo::LogoRecord* record = PictureAt(database, index);
  if (record == nullptr) {
    return std::nullopt;
  }
  // A database record keeps no network code, so code is always empty here.
  return Source{record->picture, std::string(record->NameView()), std::nullopt};
}

std::optional<Source> FromFile(std::string_view command, const std::string& path,
                               ExitStatus& failure) {
  logo::LogoStore store;
  failure = ImportPictureAlone(command, path, store);
  if (failure != ExitStatus::kSuccess) {
    return std::nullopt;
  }
  // The name comes from the store's first record, and the code is read from the path separately
  // from the import.
  return Source{store.current_picture, std::string(store.collection.RecordAt(0)->NameView()),
                logo::ReadOperatorLogoCode(path)};
}

}  // namespace

void SmartMessageSource::Declare(CLI::App& command) {
  command_ = command.get_name();
  command.add_option("DB|FILE", db_.path, "The backup database, or a picture file alone")
      ->required();
  AddWaitOption(command, db_.wait_seconds);
  index_option_ = AddIndexArgument(command, "INDEX", index_,
                                   "The picture to send; without it DB|FILE is a picture file");
}

NetworkCodeSource SmartMessageSource::CodeSource() const {
  return index_option_->count() > 0 ? NetworkCodeSource::kOptionOnly
                                    : NetworkCodeSource::kOptionOrPicture;
}

std::optional<std::vector<logo::ShortMessage>> SmartMessageSource::Messages(
    const SmartMessageOptions& options, ExitStatus& failure) const {
  // Set before reading so that a database failure, which leaves failure untouched, returns
  // kFailure; FromFile overwrites it with the import's status.
  failure = ExitStatus::kFailure;
  const std::optional<Source> source = index_option_->count() > 0
                                           ? FromDatabase(db_, index_)
                                           : FromFile(command_, db_.path, failure);
  if (!source) {
    return std::nullopt;
  }
  // The messages carry the picture turned by --invert, while the warning below gets the unturned
  // picture together with the flag.
  std::optional<std::vector<logo::ShortMessage>> messages =
      options.Messages(Oriented(source->picture, options.Invert()), source->code);
  if (!messages) {
    failure = ExitStatus::kUsage;
    return std::nullopt;
  }
  WarnWhenMostlyDark(source->name, source->picture, options.Invert());
  return messages;
}

}  // namespace cli
