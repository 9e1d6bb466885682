// show DB INDEX: a picture of the database drawn in text. show FILE: a picture file drawn as
// File > Open would import it, with no database at all, so a file can be checked before add.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/json_text.h"
#include "cli/picture_import.h"
#include "cli/picture_orientation.h"
#include "logo/picture_drawing.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

// Reads its picture either from a database record, when INDEX is given, or from a file imported
// alone, then draws it turned as --invert says, as plain text or as JSON rows.
class ShowCommand : public Command {
 public:
  explicit ShowCommand(CLI::App& subcommand) {
    subcommand.add_option("DB|FILE", db_.path, "The backup database, or a picture file alone")
        ->required();
    AddWaitOption(subcommand, db_.wait_seconds);
    // index_option_ is kept so that Run can tell whether INDEX was given at all: the option's
    // count, not index_'s value, chooses between database and file.
    index_option_ = AddIndexArgument(subcommand, "INDEX", index_,
                                     "The picture to draw; without it DB|FILE is a picture file");
    subcommand.add_flag("--json", json_,
                        "One JSON object {\"index\", \"name\", \"rows\"}: the picture's 14 rows as "
                        "show draws them (index and name for a picture of a database)");
    AddInvertFlag(subcommand, invert_);
  }

  ExitStatus Run() override {
    const bool of_database = index_option_->count() > 0;
    // Only FromFile sets failure, so a database picture that cannot be read keeps the kFailure set
    // here.
    ExitStatus failure = ExitStatus::kFailure;
    std::optional<logo::LogoBitmap> picture = of_database ? FromDatabase() : FromFile(failure);
    if (!picture) {
      return failure;
    }
    const std::string drawing = logo::PictureDrawing(Oriented(*picture, invert_));
    const std::string text = json_ ? Json(drawing, of_database) : drawing;
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

 private:
  [[nodiscard]] std::string Json(const std::string& drawing, bool of_database) const {
    nlohmann::json rows = nlohmann::json::array();
    // Splits the drawing at each '\n' into rows without their line end; only text that a '\n' ends
    // becomes a row.
    for (std::size_t start = 0, end; (end = drawing.find('\n', start)) != std::string::npos;
         start = end + 1) {
      rows.push_back(drawing.substr(start, end - start));
    }
    nlohmann::json object = {{"rows", rows}};
    if (of_database) {
      // Index and name are added only for a database picture, since a file alone has neither; the
      // name is single-byte text, so it is turned into UTF-8 for the JSON.
      object["index"] = index_.value;
      object["name"] = logo::Windows1252ToUtf8(name_);
    }
    return JsonText(object);
  }

  std::optional<logo::LogoBitmap> FromDatabase() {
    LoadedDatabase database;
    if (!LoadNamedDatabase(db_, logo::DatabaseUse::kOnlyToRead, database)) {
      return std::nullopt;
    }
    const logo::LogoRecord* record = PictureAt(database, index_);
    if (record == nullptr) {
      return std::nullopt;
    }
    // Kept for Json, which Run calls after FromDatabase; FromFile leaves it empty.
    name_ = std::string(record->NameView());
    return record->picture;
  }

  std::optional<logo::LogoBitmap> FromFile(ExitStatus& failure) const {
    logo::LogoStore store;
    // The import's own status is passed back so that Run returns it rather than a plain kFailure.
    failure = ImportPictureAlone("show", db_.path, store);
    if (failure != ExitStatus::kSuccess) {
      return std::nullopt;
    }
    return store.current_picture;
  }

  DatabaseArgument db_;
  PictureIndex index_;
  bool invert_ = false;
  CLI::Option* index_option_ = nullptr;
  bool json_ = false;
  // The picture's name as the database holds it, once read.
  std::string name_;
};

}  // namespace

const CommandEntry kShowCommand{"show",
                                "Draw a picture of a database, or of a file as it would import.",
                                CommandNeeds::kPictureLibraries, Declare<ShowCommand>};

}  // namespace cli
