// The import entry point: what it tells the user and in which order, and that a failure of any
// kind leaves the store and the menu exactly as they were.
#include "images/import_picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "logo/messages.h"
#include "tests/images/picture_sources.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/picture_headers.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/store_watching_interface.h"
#include "tests/support/test_pictures.h"

namespace logo {
namespace {

using images::ImportPictureFile;

using logo_test::AllDarkPicture;
using logo_test::Bytes;
using logo_test::PngHeaderOnly;
using logo_test::RecordingUserInterface;
using logo_test::ScratchFolder;
using logo_test::StoreWatchingInterface;
using logo_test::WriteFile;

// A store that already holds a record and shows a picture, so a failure can be seen to leave
// both alone.
struct Fixture {
  ScratchFolder dir;
  LogoStore store;
  StoreWatchingInterface ui{store};

  Fixture() {
    LogoBitmap earlier;
    earlier.SetPixel(5, 5);
    store.collection.AppendRecord("earlier", earlier);
    store.current_picture = AllDarkPicture();
  }

  [[nodiscard]] std::filesystem::path MadeFromPattern(const std::string& file_name) const {
    logo_test::WritePainting(dir / "source.ppm",
                             logo_test::PatternPainting(logo_test::kBlack, logo_test::kPhoneGreen));
    EXPECT_TRUE(logo_test::RunTool("convert {in} {out}", dir / "source.ppm", dir / file_name));
    return dir / file_name;
  }
};

// The import as the window makes it: the outcome, told once when it failed.
bool ImportAndTell(const std::filesystem::path& path, LogoStore& store, UserInterface& ui) {
  return TellImportOutcome(ImportPictureFile(path.string(), store, ui), path.string(), ui);
}

TEST(ImportPictureFile, PictureThenMenuEntryThenMenuBarThenRecord) {
  Fixture f;
  ASSERT_TRUE(ImportAndTell(f.MadeFromPattern("home.net.gif"), f.store, f.ui));
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"AddPictureMenuItem home", "RefreshMenuBar"}));
  EXPECT_EQ(f.ui.counts_seen, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(f.ui.pictures_seen,
            (std::vector<LogoBitmap>{logo_test::PatternPicture(), logo_test::PatternPicture()}));
  ASSERT_EQ(f.store.collection.Count(), 2);
  EXPECT_EQ(f.store.collection.RecordAt(1)->Name(), "home");
  EXPECT_EQ(f.store.collection.RecordAt(1)->picture, logo_test::PatternPicture());
}

TEST(ImportPictureFile, NokiaFilesImportAsBeforeAndComeFirst) {
  Fixture f;
  // "NOL" followed by bytes that also start a PNG: the Nokia signature decides.
  std::string nol = "NOL\x89PNG\r\n\x1a\n";
  nol.resize(20, '0');
  nol += std::string(1008, '1');
  WriteFile(f.dir / "logo.png", nol);
  ASSERT_TRUE(ImportAndTell(f.dir / "logo.png", f.store, f.ui));
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"AddPictureMenuItem logo", "RefreshMenuBar"}));
  EXPECT_EQ(f.store.current_picture, AllDarkPicture());
  EXPECT_EQ(f.store.collection.Count(), 2);
}

TEST(ImportPictureFile, EveryFailureTellsOnceAndChangesNothing) {
  Fixture f;
  const Bytes good_png = logo_test::ReadFile(f.MadeFromPattern("good.png"));
  WriteFile(f.dir / "truncated.png",
            Bytes(good_png.begin(), good_png.begin() + static_cast<long>(good_png.size() / 2)));
  WriteFile(f.dir / "huge.png", PngHeaderOnly(65535, 65535));
  WriteFile(f.dir / "wide.png", PngHeaderOnly(4097, 14));
  // A screen descriptor and the trailer: a GIF with no frame.
  WriteFile(f.dir / "empty.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 72, 0, 14, 0, 0, 0, 0, 0x3B});
  WriteFile(f.dir / "notes.txt", "P1 is not a picture, and neither is this.\n");
  WriteFile(f.dir / "nothing", "");
  std::filesystem::create_directory(f.dir / "folder.gif");

  const std::string no_valid(messages::kNoValidPixFile);
  // What the file was found to be, for the command line's sentence: a kind read whose file
  // is damaged, a kind named only, or a folder.
  const struct {
    const char* file_name;
    ImportOutcome outcome;
    std::string message;
  } cases[] = {
      {"missing.gif",
       {ImportResult::kCouldNotOpen, ENOENT},
       std::string(messages::kCouldNotOpenFile)},
      {"folder.gif",
       {.result = ImportResult::kNotRegularFile, .file_mode = S_IFDIR},
       std::string(messages::kCouldNotOpenFile)},
      {"truncated.png",
       {.result = ImportResult::kNotValid, .kind = "a PNG picture", .damaged = true},
       no_valid},
      {"huge.png",
       {ImportResult::kSizeRefused, 0, 65535, 65535},
       messages::PictureSizeRefused("huge.png", 65535, 65535)},
      {"wide.png",
       {ImportResult::kSizeRefused, 0, 4097, 14},
       messages::PictureSizeRefused("wide.png", 4097, 14)},
      {"empty.gif",
       {.result = ImportResult::kNotValid, .kind = "a GIF picture", .damaged = true},
       no_valid},
      // Begins as a plain PBM does.
      {"notes.txt",
       {.result = ImportResult::kNotValid, .kind = "a PBM picture", .damaged = true},
       no_valid},
      {"nothing", {.result = ImportResult::kNotValid, .kind = "an empty file"}, no_valid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file_name);
    f.ui.calls.clear();
    const ImportOutcome outcome = ImportPictureFile((f.dir / c.file_name).string(), f.store, f.ui);
    EXPECT_EQ(outcome.result, c.outcome.result);
    EXPECT_EQ(outcome.error_number, c.outcome.error_number);
    EXPECT_EQ(outcome.width, c.outcome.width);
    EXPECT_EQ(outcome.height, c.outcome.height);
    EXPECT_EQ(outcome.file_mode & S_IFMT, c.outcome.file_mode);
    EXPECT_EQ(outcome.kind, c.outcome.kind);
    EXPECT_EQ(outcome.damaged, c.outcome.damaged);
    EXPECT_TRUE(f.ui.calls.empty());
    EXPECT_FALSE(TellImportOutcome(outcome, (f.dir / c.file_name).string(), f.ui));
    EXPECT_EQ(f.ui.calls, std::vector<std::string>{"ShowMessage " + c.message});
    ASSERT_EQ(f.store.collection.Count(), 1);
    EXPECT_EQ(f.store.collection.RecordAt(0)->Name(), "earlier");
    EXPECT_EQ(f.store.current_picture, AllDarkPicture());
  }
}

}  // namespace
}  // namespace logo
