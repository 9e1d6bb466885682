// File > Open of one 72 x 14 GIF and one 72 x 14 PNG, against Qt's reader for the format
// reading the same file into a QImage and nothing else, in the same iterations.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/floor_comparison.h"
#include "bench/silent_user_interface.h"
#include "images/import_picture_file.h"
#include "logo/logo_store.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

// A 72 x 14 logo, black on the phone green, in the format named; ImageMagick writes the GIF
// (Qt has no GIF writer), Qt the PNG.
bool WriteSampleLogo(const std::filesystem::path& path, const char* format) {
  QImage image(72, 14, QImage::Format_RGB32);
  image.fill(0xFF66CC66);
  for (int row = 0; row < 14; ++row) {
    for (int column = 0; column < 72; ++column) {
      if ((row * 5 + column * 3) % 7 == 0) {
        image.setPixel(column, row, 0xFF000000);
      }
    }
  }
  const std::filesystem::path png = path.parent_path() / "sample.png";
  if (!image.save(QString::fromStdString(png.string()), "png")) {
    return false;
  }
  if (std::string(format) == "png") {
    std::filesystem::rename(png, path);
    return true;
  }
  const std::string command = "convert '" + png.string() + "' '" + path.string() + "'";
  return std::system(command.c_str()) == 0;
}

void BM_ImportPictureFile(benchmark::State& state, const char* format) {
  const logo_test::ScratchFolder folder;
  const std::filesystem::path logo_file = folder / (std::string("logo.") + format);
  if (!WriteSampleLogo(logo_file, format)) {
    state.SkipWithError("the sample logo could not be written");
    return;
  }
  SilentUserInterface ui;

  // Every import appends a record; a new store now and then keeps memory bounded.
  constexpr int kImportsPerStore = 4096;
  auto store = std::make_unique<logo::LogoStore>();
  bool imported = true;
  bool floor_read = true;
  const QString path = QString::fromStdString(logo_file.string());
  MeasureAgainstFloors(
      state,
      [&] {
        if (store->collection.Count() >= kImportsPerStore) {
          store = std::make_unique<logo::LogoStore>();
        }
      },
      [&] {
        imported = images::ImportPictureFile(logo_file.string(), *store, ui).Imported() && imported;
      },
      {{"floor_qimagereader", [&] {
          QImageReader reader(path, format);
          QImage image;
          floor_read = reader.read(&image) && floor_read;
          benchmark::DoNotOptimize(image);
        }}});
  if (!imported || !floor_read) {
    state.SkipWithError("the file did not import, or Qt could not read it");
  }
}
BENCHMARK_CAPTURE(BM_ImportPictureFile, gif, "gif")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ImportPictureFile, png, "png")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
