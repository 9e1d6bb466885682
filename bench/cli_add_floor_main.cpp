// The floor of logoscope-cli add, a fresh process like it: logoscope_cli_add_floor OUT FILE...
// decodes every FILE with QImageReader and writes a database of as many records (the header,
// the record list and 158 bytes a record) to OUT with plain I/O, synced, as the save syncs:
// the least an add of those files does.
#include <QImage>
#include <QImageReader>
#include <string>
#include <vector>

#include "bench/plain_io.h"
#include "logo/database_layout.h"
#include "logo/logo_record.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    return 2;
  }
  const auto count = static_cast<std::size_t>(argc - 2);
  for (int i = 2; i < argc; ++i) {
    QImageReader reader(QString::fromLocal8Bit(argv[i]));
    if (reader.read().isNull()) {
      return 1;
    }
  }
  const std::vector<std::uint8_t> database(logo::RecordsOffset(count) + count * logo::kRecordBytes,
                                           0);
  return bench::PlainWrite(argv[1], database, bench::Durability::kSyncFile) ? 0 : 1;
}
