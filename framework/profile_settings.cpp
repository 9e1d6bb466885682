/*
 * Reads and writes the recent-file list through QSettings, keyed by the profile's organization and
 * application, one key per slot in the recent-file group.
 */
#include "framework/profile_settings.h"

#include <QSettings>
#include <QString>

namespace framework {
namespace {

QString KeyOf(std::size_t number) {
  return QStringLiteral("File%1").arg(number);
}

}  // namespace

std::vector<std::string> ReadRecentFileList(const ProfileName& profile, std::size_t size) {
  QSettings settings(QString::fromStdString(profile.organization),
                     QString::fromStdString(profile.application));
  settings.beginGroup(QString::fromLatin1(kRecentFileGroup));
  std::vector<std::string> entries;
  // Always yields size entries; a missing key reads as an empty string, so slots keep their
  // positions.
  for (std::size_t number = 1; number <= size; ++number) {
    entries.push_back(settings.value(KeyOf(number)).toString().toStdString());
  }
  return entries;
}

void WriteRecentFileList(const ProfileName& profile, const std::vector<std::string>& entries,
                         std::size_t size) {
  QSettings settings(QString::fromStdString(profile.organization),
                     QString::fromStdString(profile.application));
  settings.beginGroup(QString::fromLatin1(kRecentFileGroup));
  for (std::size_t number = 1; number <= size; ++number) {
    // Slots past the end of entries are removed: two entries written with size 4 set File1 and
    // File2 and clear File3 and File4.
    if (number <= entries.size()) {
      settings.setValue(KeyOf(number), QString::fromStdString(entries[number - 1]));
    } else {
      settings.remove(KeyOf(number));
    }
  }
  settings.endGroup();
  settings.sync();
}

}  // namespace framework
