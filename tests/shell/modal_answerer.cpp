#include "tests/shell/modal_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace shell_testing {

ModalAnswerer::ModalAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
}

ModalAnswerer::~ModalAnswerer() {
  timer_.stop();
}

std::string ModalAnswerer::SeenAsOneLine() const {
  std::string line;
  for (const std::string& seen : seen_) {
    line += seen + ";";
  }
  return line;
}

void ModalAnswerer::Look() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || answering_) {
    return;
  }
  std::string caption = modal->windowTitle().toStdString();
  if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr) {
    seen_.push_back("message [" + caption + "] " + box->text().toStdString());
  } else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr) {
    seen_.push_back("file dialog [" + caption + "] " +
                    files->nameFilters().join(QLatin1Char('|')).toStdString());
  } else {
    seen_.push_back("dialog [" + caption + "]");
  }
  answering_ = true;
  if (answers_.empty()) {
    seen_.back() = "unexpected " + seen_.back();
    Cancel()(*modal);
  } else {
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(*modal);
  }
  answering_ = false;
}

ModalAnswerer::Answer ModalAnswerer::PressOk() {
  return [](QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog); box != nullptr) {
      box->button(QMessageBox::Ok)->click();
      return;
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->isDefault()) {
        button->click();
        return;
      }
    }
  };
}

ModalAnswerer::Answer ModalAnswerer::OpenFile(std::string path) {
  return [path = std::move(path)](QWidget& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr) {
      Cancel()(dialog);
      return;
    }
    // The dialog leaves the name field alone while it has the focus, as while someone types.
    if (QWidget* focused = files->focusWidget(); focused != nullptr) {
      focused->clearFocus();
    }
    files->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(files)->accept();  // QFileDialog::accept, which checks the name
  };
}

ModalAnswerer::Answer ModalAnswerer::Cancel() {
  return [](QWidget& dialog) {
    if (auto* qt_dialog = qobject_cast<QDialog*>(&dialog); qt_dialog != nullptr) {
      qt_dialog->reject();
    } else {
      dialog.close();
    }
  };
}

ModalAnswerer::Answer ModalAnswerer::Inspect(std::function<void(QWidget& dialog)> inspect,
                                             Answer then) {
  return [inspect = std::move(inspect), then = std::move(then)](QWidget& dialog) {
    inspect(dialog);
    then(dialog);
  };
}

}  // namespace shell_testing
