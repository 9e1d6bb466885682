// Every refusal of every command, as one table: the status, the one line on standard error,
// nothing on standard output, and the database byte-identical afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/cli/cli_fixture.h"
#include "tests/support/picture_headers.h"

namespace cli_test {
namespace {

// One row of a refusal table: a command line, the exit status it must end with, and the single
// line it must print on standard error, stored without its final newline.
struct Refusal {
  // Empty means no arguments at all, as in the first usage row. The rows use the same {DB} and
  // {DIR} placeholders as err.
  std::vector<std::string> arguments;
  // The tables use 2 where the command line alone is at fault, and 1 where a file, the database or
  // a picture index is.
  int status;
  std::string err;  // the whole of standard error, "{DB}" and "{DIR}" expanded
};

class Refusals : public CliFixture {
 protected:
  // Runs the base SetUp first, then writes the inputs the tables below point at.
  void SetUp() override {
    CliFixture::SetUp();
    // 77 bytes is one short of the 78-byte header named in the unreadable-database rows, so it is
    // the longest file that must still be refused as too short.
    logo_test::WriteFile(dir_ / "short.PDB", logo_test::Bytes(77, 0));
    // Serves as add's FILE argument when the database is unreadable, and as a picture file that
    // show refuses for being text.
    logo_test::WriteFile(dir_ / "text.txt", "not a picture\n");
    // A 0 x 0 screen that Qt's reader would take from its 5,790 x 5,790 frame.
    logo_test::WriteFile(dir_ / "zero.gif",
                         logo_test::GifWithFrame(0, 0, logo_test::GifFrame{0, 0, 5790, 5790}));
    // A header whose CRC libpng reports on standard error through Qt.
    logo_test::WriteFile(dir_ / "damaged.png",
                         logo_test::WithPngCrcBroken(logo_test::PngHeaderOnly(72, 14), "IHDR"));
    // A directory passed as DB, so every command must say it is a folder rather than try to read
    // it.
    std::filesystem::create_directory(dir_ / "folder");
  }

  // Runs each row in turn against the same database. Besides status and standard error, it
  // requires an empty standard output, the database bytes still equal to db_bytes_, and no .bak
  // file. A row that wrote anything would therefore fail here and in every later row.
  void Check(const std::vector<Refusal>& table) {
    for (const Refusal& refusal : table) {
      const CliResult result = Run(refusal.arguments);
      std::string line;
      // Joins the arguments with spaces to label each failure with its row. For example, {"list",
      // "-x", "{DB}"} gives "list -x {DB} ", where the trailing space is harmless.
      for (const std::string& argument : refusal.arguments) {
        line += argument + ' ';
      }
      EXPECT_EQ(result.status, refusal.status) << line;
      // Expand takes and returns a vector, so the one string is wrapped and element 0 taken. The
      // newline is added because the table stores the line without it.
      EXPECT_EQ(result.err, Expand({refusal.err})[0] + "\n") << line;
      EXPECT_EQ(result.out, "") << line;
      EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_) << line;
      // A refusal must not leave a backup of the database behind, as a started rewrite might.
      EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak")) << line;
    }
  }
};

// Usage errors end with status 2. They cover a missing or unknown command or option, with a
// suggestion only when a close spelling exists. They also cover a missing DB and indices that
// carry a sign or are not digits.
TEST_F(Refusals, UsageErrorsEndWithStatus2) {
  Check({
      {{}, 2, "logoscope-cli: a command is needed (logoscope-cli --help lists them)."},
      {{"frobnicate", "{DB}"},
       2,
       "logoscope-cli: 'frobnicate' is not a command (logoscope-cli --help lists them)."},
      {{"list"}, 2, "logoscope-cli: DB is required."},
      {{"list", "--frob", "{DB}"},
       2,
       "logoscope-cli: --frob is not an option of list (logoscope-cli list --help lists them)."},
      {{"list", "-x", "{DB}"},
       2,
       "logoscope-cli: -x is not an option of list (logoscope-cli list --help lists them)."},
      // The nearest word of the command line, when one is near; an unknown option is told
      // as such even where its value would have filled a positional.
      {{"lsit", "{DB}"}, 2, "logoscope-cli: 'lsit' is not a command; did you mean 'list'?"},
      {{"ad", "{DB}", "x.nol"}, 2, "logoscope-cli: 'ad' is not a command; did you mean 'add'?"},
      {{"export", "--netwrok", "901-70", "{DB}", "0", "{DIR}/a.nol"},
       2,
       "logoscope-cli: --netwrok is not an option of export; did you mean --network?"},
      {{"export", "{DB}", "0", "{DIR}/a.nol", "--network=901-70", "--froce"},
       2,
       "logoscope-cli: --froce is not an option of export; did you mean --force?"},
      {{"--verison"},
       2,
       "logoscope-cli: --verison is not an option of logoscope-cli; did you mean --version?"},
      {{"rename", "{DB}", "0", "-rf"},
       2,
       "logoscope-cli: -rf is not an option of rename (logoscope-cli rename --help lists them)."},
      {{"show", "{DB}", "x"},
       2,
       "logoscope-cli: INDEX: 'x' is not a picture index (0, 1, 2, ...)."},
      {{"show", "{DB}", "-1"},
       2,
       "logoscope-cli: INDEX: '-1' is not a picture index (0, 1, 2, ...)."},
      {{"show", "{DB}", "+1"},
       2,
       "logoscope-cli: INDEX: '+1' is not a picture index (0, 1, 2, ...)."},
  });
}

// Every command, given each of three unreadable databases, ends with status 1 and the same message
// whatever the command.
TEST_F(Refusals, UnreadableDatabasesEndWithStatus1) {
  // Each command with the arguments it needs after DB.
  const std::vector<std::vector<std::string>> commands = {{"list"},
                                                          {"show", "0"},
                                                          {"add", "{DIR}/text.txt"},
                                                          {"export", "0", "{DIR}/o.png"},
                                                          {"rename", "0", "x"},
                                                          {"remove", "0"},
                                                          {"move", "0", "1"},
                                                          {"check"},
                                                          {"text", "RETRO"},
                                                          {"sheet", "{DIR}/sheet.png"}};
  for (const std::vector<std::string>& command : commands) {
    // Puts the database right after the command word. For example, {"move", "0", "1"} with
    // "{DIR}/folder" becomes move {DIR}/folder 0 1.
    auto with = [&](std::string db) {
      std::vector<std::string> arguments = {command[0], std::move(db)};
      arguments.insert(arguments.end(), command.begin() + 1, command.end());
      return arguments;
    };
    // One Check per command, so ten commands times three rows gives thirty runs.
    Check({
        {with("{DIR}/missing.PDB"), 1,
         "logoscope-cli: {DIR}/missing.PDB: cannot read it: No such file or directory."},
        {with("{DIR}/folder"), 1, "logoscope-cli: {DIR}/folder: it is a folder, not a file."},
        {with("{DIR}/short.PDB"), 1,
         "logoscope-cli: {DIR}/short.PDB is not a Logoferry backup database: it is shorter than "
         "the 78 bytes of a database's header."},
    });
    // export and sheet name output files. Their absence shows the refusal came before anything was
    // written.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "o.png"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sheet.png"));
  }
}

// export's refusals: formats it does not write, options that do not fit the output's type or each
// other, an existing output, and an index past the end.
TEST_F(Refusals, ExportRefusesWhatItCannotWrite) {
  // The list every format refusal quotes, in this order.
  const std::string formats = "(nol, ngg, ncg, nlm, otb, wbmp, png, bmp, pbm)";
  // Holds "mine" so the refusal without --force can be checked, near the end of this test, to have
  // left it unchanged.
  logo_test::WriteFile(dir_ / "exists.png", "mine");
  // The rows with status 2 are judged from the command line. The two with status 1 need the file
  // system or the database: an existing output, and index 3 of 3 pictures.
  Check({
      {{"export", "{DB}", "0", "{DIR}/x.gif"},
       2,
       "logoscope-cli: OUT: '{DIR}/x.gif' names no format export writes " + formats + "."},
      {{"export", "{DB}", "0", "{DIR}/png"},
       2,
       "logoscope-cli: OUT: '{DIR}/png' names no format export writes " + formats + "."},
      {{"export", "{DB}", "--all", "{DIR}/out", "--format", "gif"},
       2,
       "logoscope-cli: --format: 'gif' names no format export writes " + formats + "."},
      {{"export", "{DB}", "0"}, 2, "logoscope-cli: export needs INDEX and OUT, or --all DIR."},
      {{"export", "{DB}", "0", "{DIR}/x.png", "--format", "png"},
       2,
       "logoscope-cli: --format requires --all."},
      {{"export", "{DB}", "0", "{DIR}/x.png", "--all", "{DIR}/out"},
       2,
       "logoscope-cli: INDEX excludes --all."},
      {{"export", "{DB}", "0", "{DIR}/x.pbm", "--colors", "000000,66CC66"},
       2,
       "logoscope-cli: --colors: a .pbm file holds no colours, only .png and .bmp do."},
      {{"export", "{DB}", "0", "{DIR}/x.nol", "--colors", "000000,66CC66"},
       2,
       "logoscope-cli: --colors: a .nol file holds no colours, only .png and .bmp do."},
      {{"export", "{DB}", "0", "{DIR}/x.png", "--network", "262-42"},
       2,
       "logoscope-cli: --network: only a .nol file carries an operator code, not a .png file."},
      {{"export", "{DB}", "0", "{DIR}/x.nol", "--nlm-type", "caller"},
       2,
       "logoscope-cli: --nlm-type: only a .nlm file has a type, not a .nol file."},
      {{"export", "{DB}", "0", "{DIR}/x.nlm", "--nlm-type", "group"},
       2,
       "logoscope-cli: --nlm-type: 'group' is not an NLM type (operator, caller, startup or "
       "picture)."},
      {{"export", "{DB}", "0", "{DIR}/exists.png"},
       1,
       "logoscope-cli: {DIR}/exists.png: the file exists; --force replaces it."},
      {{"export", "{DB}", "3", "{DIR}/x.png"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
  });
  // Each code is refused on its own: no dash, a two-digit first part, a one-digit or four-digit
  // second part, letters, an underscore and the empty string. The message quotes the code as
  // given, so the empty one shows as ''.
  for (const std::string code : {"9017", "26-42", "262-4", "262-4200", "abc-de", "262_42", ""}) {
    Check({{{"export", "{DB}", "0", "{DIR}/x.nol", "--network", code},
            2,
            "logoscope-cli: --network: '" + code +
                "' is not an operator code MCC-MNC such as 262-42."}});
  }
  // Each value is refused on its own: one colour only, five hex digits, a non-hex digit, and a
  // leading '#'.
  for (const std::string colors : {"000000", "000000,66CC6", "00000g,66CC66", "#000000,66CC66"}) {
    Check({{{"export", "{DB}", "0", "{DIR}/x.png", "--colors", colors},
            2,
            "logoscope-cli: --colors: '" + colors +
                "' is not two colours FG,BG such as 000000,66CC66."}});
  }
  // ReadFile returns bytes, so the expected text goes through BytesOf before comparing.
  EXPECT_EQ(logo_test::ReadFile(dir_ / "exists.png"), logo_test::BytesOf("mine"));
  // No row may have produced x.png, including the rows that failed only on an option.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
}

// Missing positionals and a malformed TO are usage errors (2). A name over 31 characters or an
// index past the end is status 1.
TEST_F(Refusals, EditsRefuseWhatTheyCannotDo) {
  Check({
      {{"add", "{DB}"}, 2, "logoscope-cli: FILE is required."},
      {{"rename", "{DB}", "0"}, 2, "logoscope-cli: NAME is required."},
      {{"remove", "{DB}"}, 2, "logoscope-cli: INDEX is required."},
      {{"move", "{DB}", "0"}, 2, "logoscope-cli: TO is required."},
      {{"move", "{DB}", "0", "x"},
       2,
       "logoscope-cli: TO: 'x' is not a picture index (0, 1, 2, ...)."},
      {{"rename", "{DB}", "0", std::string(32, 'x')},
       1,
       "logoscope-cli: the name '" + std::string(32, 'x') +
           "' has 32 characters; a picture's name has at most 31."},
      // Counted in the handheld's characters: 32 of them, 64 bytes of UTF-8.
      {{"rename", "{DB}", "0", Repeated("\xC3\xA9", 32)},
       1,
       "logoscope-cli: the name '" + Repeated("\xC3\xA9", 32) +
           "' has 32 characters; a picture's name has at most 31."},
      {{"rename", "{DB}", "3", "x"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
      {{"remove", "{DB}", "0", "3"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
      {{"move", "{DB}", "0", "3"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
      {{"move", "{DB}", "3", "0"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
  });
}

// show refuses indices past the end, and picture files that are not pictures or do not fit the 72
// x 14 size. All of these end with status 1.
TEST_F(Refusals, MissingPicturesEndWithStatus1) {
  // With 3 pictures, index 3 is the first missing one. Larger indices, even ones past any integer
  // type or written with leading zeros, are echoed exactly as typed.
  Check({
      {{"show", "{DB}", "3"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
      {{"show", "{DB}", "99999999999"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 99999999999."},
      // Too large for any number the program holds: told as written all the same.
      {{"show", "{DB}", "99999999999999999999"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 99999999999999999999."},
      {{"remove", "{DB}", "1", "000000000000000000000000003"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture "
       "000000000000000000000000003."},
      {{"show", "{DIR}/text.txt"},
       1,
       "logoscope-cli: {DIR}/text.txt is a text file; logoscope-cli reads PNG, GIF, BMP, "
       "PBM/PGM/PPM, XBM, NOL, NGG, NCG, NLM, OTB and WBMP files."},
      {{"show", "{DIR}/missing.nol"},
       1,
       "logoscope-cli: {DIR}/missing.nol: cannot read it: No such file or directory."},
      {{"show", "{DIR}/zero.gif"},
       1,
       "logoscope-cli: {DIR}/zero.gif is 5790 x 5790 pixels; a Logoferry picture is 72 x 14."},
      {{"show", "{DIR}/damaged.png"},
       1,
       "logoscope-cli: {DIR}/damaged.png looks like a PNG picture but cannot be read as one: it "
       "is damaged or cut short."},
  });
}

}  // namespace
}  // namespace cli_test
