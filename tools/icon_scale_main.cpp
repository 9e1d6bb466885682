// logoscope-icon-scale IN.png FACTOR OUT.png: writes the icon FACTOR times larger, each pixel
// repeated as a FACTOR x FACTOR block and never blended, so that the larger sizes of the
// desktop's icon theme show exactly the drawing of the one icon the project keeps. Exit
// status 0 when OUT.png was written, 1 when it was not (the reason on standard error), 2 for
// a wrong command line.
#include <QImage>
#include <QString>
#include <charconv>
#include <iostream>
#include <string_view>

namespace {
constexpr const char* kProgramName = "logoscope-icon-scale";
// The theme's largest size is 512; no icon of ours is scaled beyond that.
constexpr int kLargestFactor = 16;

bool ParseFactor(std::string_view text, int& factor) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, factor);
  return error == std::errc() && stop == end && factor >= 1 && factor <= kLargestFactor;
}
}  // namespace

int main(int argc, char** argv) {
  int factor = 0;
  if (argc != 4 || !ParseFactor(argv[2], factor)) {
    std::cerr << "usage: " << kProgramName << " IN.png FACTOR OUT.png   (FACTOR 1 to "
              << kLargestFactor << ")\n";
    return 2;
  }
  const QString in_path = QString::fromLocal8Bit(argv[1]);
  const QString out_path = QString::fromLocal8Bit(argv[3]);

  QImage icon;
  if (!icon.load(in_path, "PNG")) {
    std::cerr << kProgramName << ": cannot read " << argv[1] << " as a PNG picture\n";
    return 1;
  }
  // FastTransformation is Qt's nearest-neighbour scaling: at a whole factor every source
  // pixel becomes a block of its own colour.
  const QImage scaled = icon.scaled(icon.width() * factor, icon.height() * factor,
                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!scaled.save(out_path, "PNG")) {
    std::cerr << kProgramName << ": cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
