/*
 * Turns the shared command-line arguments into checked picture indexes and a loaded, locked
 * database. DecimalIndex rejects any index that is not plain digits while CLI11 parses, and
 * PictureIndex's assignment then turns the accepted digits into a number. Load keeps the order
 * every command relies on: it takes the lock (exclusive to edit, shared to read), inspects the
 * file's structure, refuses a picture or other non-database, and refuses a damaged one for writing
 * unless forced. Only then does it read the database, keeping the lock afterwards only for an
 * edit. PictureAt checks an index against the loaded collection, so it needs a successful load
 * first.
 */
#include "cli/database_arguments.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "cli/cli_user_interface.h"
#include "cli/database_damage.h"
#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "images/formats/picture_formats.h"

namespace cli {
namespace {

// The message for a command that writes; LockNamed picks the one below when the lock asked for was
// shared.
constexpr std::string_view kDatabaseBusy =
    "another program is changing the database, so nothing was saved";
constexpr std::string_view kDatabaseBusyToRead =
    "another program is changing the database, so it was not read";

// CLI11 would also take "+3", "0x3" or "3.0" for a number; an index is plain digits.
const CLI::Validator& DecimalIndex() {
  // Built once, on first use, and shared by every INDEX option; the empty string the lambda
  // returns is CLI11's sign that the text passed.
  static const CLI::Validator validator(
      [](const std::string& text) -> std::string {
        // An empty argument fails too, since all_of over no characters would accept it; so "12"
        // passes while "-1", " 3" and "" are refused.
        const bool digits_only = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
          return c >= '0' && c <= '9';
        });
        return digits_only ? std::string() : "'" + text + "' is not a picture index (0, 1, 2, ...)";
      },
      "INDEX");
  return validator;
}

}  // namespace

// Reached only with text DecimalIndex has accepted, so every character is a digit; the text is
// kept as written so a message can echo it, leading zeros included.
PictureIndex& PictureIndex::operator=(const std::string& digits) {
  written = digits;
  value = 0;
  for (const char digit : digits) {
    const auto add = static_cast<std::size_t>(digit - '0');
    // Saturates instead of wrapping, because value * 10 + add would exceed SIZE_MAX exactly when
    // value > (SIZE_MAX - add) / 10; with a 64-bit size_t, twenty nines stop here as SIZE_MAX,
    // which PictureAt then reports as past the end.
    if (value > (SIZE_MAX - add) / 10) {
      value = SIZE_MAX;
      break;
    }
    value = value * 10 + add;
  }
  return *this;
}

void AddDatabaseArgument(CLI::App& command, DatabaseArgument& database) {
  command.add_option("DB", database.path, "The backup database (LogoferryDB.PDB)")->required();
  AddWaitOption(command, database.wait_seconds);
}

// CLI::NonNegativeNumber makes a negative --wait a usage error at parse time.
void AddWaitOption(CLI::App& command, double& seconds) {
  command
      .add_option("--wait", seconds,
                  "How long to wait for another program to finish with the database; 0 does "
                  "not wait")
      ->type_name("SECONDS")
      ->check(CLI::NonNegativeNumber)
      ->default_str("10");
}

CLI::Option* AddIndexArgument(CLI::App& command, const std::string& name, PictureIndex& index,
                              const std::string& description) {
  // DecimalIndex runs before CLI11 assigns the text through PictureIndex::operator=, so the
  // assignment only ever sees digits.
  return command.add_option(name, index, description)->check(DecimalIndex())->type_name("INDEX");
}

CLI::Option* AddIndexesArgument(CLI::App& command, const std::string& name,
                                std::vector<PictureIndex>& indexes,
                                const std::string& description) {
  // The validator is applied to each value of the list, so a single bad INDEX fails the whole
  // parse.
  return command.add_option(name, indexes, description)->check(DecimalIndex())->type_name("INDEX");
}

namespace {

// The database's lock for the mode given, waited for up to the argument's seconds (saying so
// after one) unless stop says otherwise; a lock kept from us all the while is told.
logo::LockAttempt LockNamed(const DatabaseArgument& argument, logo::LockMode mode,
                            std::function<bool()> stop) {
  const std::string& path = argument.path;
  logo::LockWaiting waiting;
  // The seconds become whole milliseconds, truncated toward zero: --wait 1.5 waits 1500 ms, and a
  // wait below one millisecond becomes 0.
  waiting.longest = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::duration<double>(argument.wait_seconds));
  // path refers into argument, which the caller keeps alive through this call; the callback is
  // handed to LockDatabase only through the local waiting.
  waiting.still_waiting = [&path] {
    ReportFileError(path, "waiting for another program to finish with the database...");
  };
  waiting.stop = std::move(stop);
  logo::LockAttempt attempt = logo::LockDatabase(path, mode, waiting);
  // Only kBusy is reported here; a kStopped result is left to the caller, which ends the command
  // by the interruption.
  if (attempt.result == logo::LockResult::kBusy) {
    ReportFileError(path, mode == logo::LockMode::kExclusive ? kDatabaseBusy : kDatabaseBusyToRead);
  }
  return attempt;
}

}  // namespace

// The checks run in order and the first one that fails is the reason: too short, then a name with
// no zero byte, then a record list past the end. Any other failed inspection gives nothing, so the
// load can tell its own failure.
std::optional<std::string> WhyNotADatabase(const logo::InspectionOutcome& outcome) {
  if (outcome.result == logo::InspectionResult::kTooShort) {
    return "it is shorter than the " + std::to_string(logo::kDatabasePrefixBytes) +
           " bytes of a database's header";
  }
  if (outcome.result != logo::InspectionResult::kInspected) {
    return std::nullopt;
  }
  const logo::DatabaseInspection& found = outcome.inspection;
  // Only the first kHeaderNameBytes of the header are searched for the name's terminating zero.
  const auto name = std::span(found.header).first(logo::kHeaderNameBytes);
  if (std::find(name.begin(), name.end(), 0) == name.end()) {
    return std::string("its name field holds no zero byte");
  }
  if (found.record_list_past_end) {
    return "its record list of " + std::to_string(found.stored_count) +
           (found.stored_count == 1 ? " entry" : " entries") + " runs past its end";
  }
  return std::nullopt;
}

std::optional<images::FileKind> PictureKindOf(const logo::InspectionOutcome& outcome) {
  // A file too short for a header can still be a small picture, so kTooShort goes on to
  // recognition; every other failed inspection gives nothing.
  const bool inspected = outcome.result == logo::InspectionResult::kInspected;
  if (!inspected && outcome.result != logo::InspectionResult::kTooShort) {
    return std::nullopt;
  }
  const logo::DatabaseInspection& found = outcome.inspection;
  // A file of exactly a database's shape stays a database even when its first bytes match a
  // picture format; any mismatch (no records, a differing count, partial record bytes) lets
  // picture recognition decide.
  const bool database_shape = inspected && !WhyNotADatabase(outcome) && found.stored_count > 0 &&
                              !found.CountDiffers() && found.partial_record_bytes == 0;
  if (database_shape) {
    return std::nullopt;
  }
  // Recognition sees at most kRecognitionBytes of the header, fewer for a shorter file, so a
  // 10-byte file passes a 10-byte span.
  const std::size_t start_bytes =
      static_cast<std::size_t>(std::min<std::uint64_t>(found.file_size, images::kRecognitionBytes));
  return images::RecognisedPictureKind(std::span(found.header).first(start_bytes), found.file_size);
}

std::optional<std::string> NotADatabaseRefusal(const DatabaseArgument& argument,
                                               const logo::InspectionOutcome& outcome) {
  // Picture recognition is asked first, so a file that is both a picture and malformed as a
  // database is named as the picture it is.
  if (const std::optional<images::FileKind> kind = PictureKindOf(outcome)) {
    std::string refusal =
        argument.path + " is " + std::string(kind->name) + ", not a Logoferry backup database";
    // Only commands that set form_with_files add the hint about the order of arguments.
    if (!argument.form_with_files.empty()) {
      refusal += "; name the database first: " + std::string(kProgramName) + ' ' +
                 std::string(argument.form_with_files);
    }
    return refusal;
  }
  if (const std::optional<std::string> why = WhyNotADatabase(outcome)) {
    return argument.path + " is not a Logoferry backup database: " + *why;
  }
  return std::nullopt;
}

bool LockToRead(const DatabaseArgument& argument, logo::DatabaseLock& lock) {
  // No stop function is given for the shared lock; the lock is handed back whatever the result,
  // which alone tells the caller whether it was kept from us.
  logo::LockAttempt attempt = LockNamed(argument, logo::LockMode::kShared, {});
  lock = std::move(attempt.lock);
  return attempt.result != logo::LockResult::kBusy;
}

namespace {

// LoadNamedDatabase; force: a command that writes takes a damaged database all the same.
bool Load(const DatabaseArgument& argument, logo::DatabaseUse use, bool force,
          LoadedDatabase& database) {
  const std::string& path = argument.path;
  const bool to_edit = use == logo::DatabaseUse::kToEdit;
  std::function<bool()> stop;
  // Only an edit holds back interruptions, and its stop function lets a signal that came during
  // the wait end that wait through interruptions->Came().
  if (to_edit) {
    database.interruptions.emplace();
    // Captures database by reference, which is why LoadToEdit keeps it on the heap, where it does
    // not move when the pointer is returned.
    stop = [&database] { return database.interruptions->Came(); };
  }
  logo::LockAttempt attempt =
      LockNamed(argument, to_edit ? logo::LockMode::kExclusive : logo::LockMode::kShared, stop);
  // The path is recorded first so that EndIfInterrupted can name the database in its message.
  if (attempt.result == logo::LockResult::kStopped) {
    database.state.path = path;
    EndIfInterrupted(database);
  }
  if (attempt.result == logo::LockResult::kBusy) {
    return false;
  }
  // A picture or any other file named as the database is refused before it is read as one,
  // and so before a command could write a database over it. The header, the record list and
  // the size tell it, and whether the database is damaged, without a read of its records.
  const logo::InspectionOutcome inspected =
      logo::InspectDatabase(path, logo::InspectionScope::kStructure);
  if (const std::optional<std::string> refusal = NotADatabaseRefusal(argument, inspected)) {
    ReportError(*refusal);
    return false;
  }
  // Damage is judged only on a fully inspected file; for any other outcome the load below tells
  // its own failure.
  std::optional<std::string> damage;
  if (inspected.result == logo::InspectionResult::kInspected) {
    damage = DamageFound(inspected.inspection);
  }
  // Refused before the read, so a write never starts on a damaged file without --force; a command
  // that only reads goes on and is warned after the read.
  if (damage && to_edit && !force) {
    ReportFileError(path, DamageRefusal(*damage, path));
    return false;
  }
  CliUserInterface ui;
  const logo::LoadOutcome outcome =
      logo::LoadDatabaseFile(path, database.state, database.store, ui, use);
  if (outcome.result != logo::LoadResult::kLoaded) {
    ReportError(LoadFailureSentence(outcome, path));
    return false;
  }
  // The warning comes only after a successful read, so a failed load is not told twice.
  if (damage && !to_edit) {
    ReportFileError(path, DamageWarning(*damage, path));
  }
  // What was read is in memory: a reader lets writers go on while it prints.
  if (to_edit) {
    database.lock = std::move(attempt.lock);
  }
  return true;
}

}  // namespace

bool LoadNamedDatabase(const DatabaseArgument& argument, logo::DatabaseUse use,
                       LoadedDatabase& database) {
  return Load(argument, use, /*force=*/false, database);
}

std::unique_ptr<LoadedDatabase> LoadToEdit(const DatabaseArgument& argument,
                                           const SaveOptions& save) {
  auto database = std::make_unique<LoadedDatabase>();
  if (!Load(argument, logo::DatabaseUse::kToEdit, save.force, *database)) {
    return nullptr;
  }
  return database;
}

// Does nothing for a read-only load, whose interruptions stay empty.
void EndIfInterrupted(const LoadedDatabase& database) {
  if (database.interruptions && database.interruptions->Came()) {
    ReportFileError(database.state.path, "interrupted, so nothing was saved");
    database.interruptions->EndByIt();
  }
}

// The comparison is made in size_t, so a saturated SIZE_MAX index is refused like any other past
// the end; with 3 pictures, index 3 gives "PATH: it holds 3 pictures, so there is no picture 3."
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
