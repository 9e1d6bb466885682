// text DB TEXT [TEXT2]: appends one picture lettered from TEXT (and TEXT2 as its second line)
// in one of the bitmap fonts, named by --name or by its text, then saves once as add does.
// --dry-run prints the picture as show draws it and writes nothing; --font list prints the
// fonts with their cells and needs nothing else.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/database_save.h"
#include "cli/error_report.h"
#include "cli/option_choices.h"
#include "cli/output_settings.h"
#include "cli/progress_line.h"
#include "cli/terminal_text.h"
#include "lettering/font_catalog.h"
#include "lettering/picture_name.h"
#include "lettering/text_picture.h"
#include "logo/picture_drawing.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

// The --font value that lists the fonts instead of drawing a picture.
constexpr std::string_view kListFonts = "list";

class TextCommand : public Command {
 public:
  explicit TextCommand(CLI::App& subcommand) {
    // DB and TEXT are required unless --font list asks only for the fonts; Run tells which.
    subcommand.add_option("DB", db_.path, "The backup database (LogoferryDB.PDB)");
    AddWaitOption(subcommand, db_.wait_seconds);
    subcommand.add_option("TEXT", first_line_, "The text of the picture, or its first line");
    subcommand.add_option("TEXT2", second_line_, "A second line, in a font of at most 7 rows");
    subcommand.add_option("--name", name_,
                          "The picture's name (at most 31 characters); by default its text");
    // The allowed fonts are "list" followed by every catalog font's name, so CLI::IsMember accepts
    // list as well as each font.
    std::vector<std::string> fonts = {std::string(kListFonts)};
    for (const lettering::BitmapFontEntry& font : lettering::BitmapFonts()) {
      fonts.emplace_back(font.name);
    }
    WithChoices(
        subcommand
            .add_option("--font", font_,
                        "The font: " + lettering::FontNames(false) +
                            " (by default large for one line, small for two); list names them")
            ->check(CLI::IsMember(fonts)),
        fonts);
    WithChoices(
        subcommand.add_option("--align", align_, "left, center or right (center by default)")
            ->check(CLI::IsMember({"left", "center", "right"})),
        {"left", "center", "right"});
    subcommand.add_flag("--dry-run", dry_run_,
                        "Print the picture as show would draw it and write nothing");
    AddSaveOptions(subcommand, save_);
  }

  ExitStatus Run() override {
    // Checked first, so --font list succeeds even when DB and TEXT are missing.
    if (font_ == kListFonts) {
      return ListFonts();
    }
    if (db_.path.empty() || !first_line_) {
      ReportError("text needs DB and TEXT (logoscope-cli text --help)");
      return ExitStatus::kUsage;
    }
    // The database is loaded for editing before anything is drawn, so an unusable DB is told
    // before any refusal of the text, and --dry-run needs it too.
    std::unique_ptr<LoadedDatabase> database = LoadToEdit(db_, save_);
    if (!database) {
      return ExitStatus::kFailure;
    }
    // A font or second line left out is passed as nothing, which leaves the choice to the
    // lettering.
    const lettering::TextPictureRequest request{*first_line_, OptionalView(second_line_),
                                                OptionalView(font_), Alignment()};
    logo::LogoBitmap picture;
    std::string name;
    std::string refusal;
    // Drawing and naming can each refuse, filling refusal with the reason; the name is made only
    // once the picture has been drawn.
    if (!lettering::DrawTextPicture(request, picture, refusal) ||
        !lettering::NameForTextPicture(OptionalView(name_), *first_line_,
                                       OptionalView(second_line_), name, refusal)) {
      ReportError(refusal);
      return ExitStatus::kFailure;
    }
    // Both the single-byte name that results and the user's own --name text are checked, the
    // latter before its conversion could hide a C1 control; the message repeats --name as typed
    // when it was given.
    if (NameHoldsControlCharacter(name) || (name_ && TextHoldsControlCharacter(*name_))) {
      ReportError("the name '" + (name_ ? *name_ : logo::Windows1252ToUtf8(name)) +
                  "': " + std::string(kNameHoldsControlCharacters));
      return ExitStatus::kFailure;
    }
    // Counts the picture about to be added, so a database already at its limit is refused before
    // anything is saved.
    if (RefuseTooManyPictures(db_.path,
                              static_cast<std::size_t>(database->store.collection.Count()) + 1)) {
      return ExitStatus::kFailure;
    }
    // A dry run passes every refusal above, then prints instead of appending, and the database is
    // left unsaved.
    if (dry_run_) {
      const std::string drawing = logo::PictureDrawing(picture);
      std::fwrite(drawing.data(), 1, drawing.size(), stdout);
      return ExitStatus::kSuccess;
    }
    database->store.collection.AppendRecord(name, picture);
    // count includes the new picture, whose index is count - 1: with 5 pictures before, it becomes
    // picture 5 of 6.
    const auto count = static_cast<std::size_t>(database->store.collection.Count());
    EndIfInterrupted(*database);
    if (!SaveWithBackup(database->state, database->store.collection, save_, &database->lock)) {
      return ExitStatus::kFailure;
    }
    ReportDone("added '" + logo::Windows1252ToUtf8(name) + "' as picture " +
               std::to_string(count - 1) + "; the database holds " + CountText(count));
    return ExitStatus::kSuccess;
  }

 private:
  // The view points into the member's own string, so it stays valid for as long as the command
  // lives.
  static std::optional<std::string_view> OptionalView(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  }

  // Any text other than left or right means center; the parse check already limits align_ to the
  // three words.
  [[nodiscard]] lettering::Alignment Alignment() const {
    if (align_ == "left") {
      return lettering::Alignment::kLeft;
    }
    return align_ == "right" ? lettering::Alignment::kRight : lettering::Alignment::kCenter;
  }

  // One tab-separated line per font: its name, its cell as width x height, how many lines it
  // takes, and its path.
  static ExitStatus ListFonts() {
    std::string text;
    for (const lettering::BitmapFontEntry& font : lettering::BitmapFonts()) {
      text += std::string(font.name) + '\t' + std::to_string(font.cell_width) + " x " +
              std::to_string(font.cell_height) + '\t' +
              (font.TakesTwoLines() ? "one or two lines" : "one line") + '\t' +
              std::string(font.path) + '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitStatus::kSuccess;
  }

  DatabaseArgument db_;
  std::optional<std::string> first_line_;
  std::optional<std::string> second_line_;
  std::optional<std::string> name_;
  std::optional<std::string> font_;
  std::string align_ = "center";
  bool dry_run_ = false;
  SaveOptions save_;
};

}  // namespace

const CommandEntry kTextCommand{"text", "Add a picture lettered from one or two lines of text.",
                                CommandNeeds::kPictureLibraries, Declare<TextCommand>};

}  // namespace cli
