#include "framework/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QString>
#include <QStringList>

#include "framework/qt/frame_window.h"

namespace {

QStringList QtPatternsOf(const std::string& patterns) {
  QStringList result;
  for (const QString& pattern :
       QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    // "*.*" stands for every file; as a Qt wildcard it would want a dot in the name.
    result.append(trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return result;
}

}  // namespace

std::optional<std::string> AfxPromptForFileToOpen(std::string_view title,
                                                  const std::vector<FileTypeFilter>& filters) {
  QFileDialog dialog(framework::detail::MainFrameWindow(),
                     QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  // Qt's own dialog everywhere, so that the filters below hold on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);

  QStringList descriptions;
  std::vector<QStringList> patterns;
  for (const FileTypeFilter& filter : filters) {
    descriptions.append(QString::fromStdString(filter.description));
    patterns.push_back(QtPatternsOf(filter.patterns));
  }
  if (!descriptions.isEmpty()) {
    // Qt reads the patterns out of the descriptions; the model gets the real ones instead.
    dialog.setNameFilters(descriptions);
    QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
    const auto use_filter = [model, descriptions, patterns](const QString& chosen) {
      const qsizetype index = descriptions.indexOf(chosen);
      if (model != nullptr && index >= 0) {
        model->setNameFilters(patterns[static_cast<std::size_t>(index)]);
      }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, use_filter);
    use_filter(descriptions.front());
  }

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}
