#include "tests/shell/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace shell_test {

ModalAnswerer::ModalAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
  // Qt does not run a timer's slot again while it is still running, so timer_ cannot see a
  // dialog that opens while an answer runs (an answer that waits spins the event loop); this
  // one runs only then.
  while_answering_.setInterval(5);
  QObject::connect(&while_answering_, &QTimer::timeout, [this] { LookWhileAnswering(); });
}

ModalAnswerer::~ModalAnswerer() {
  timer_.stop();
  while_answering_.stop();
}

std::string ModalAnswerer::SeenAsOneLine() const {
  std::string line;
  for (const std::string& seen : seen_) {
    line += seen + ";";
  }
  return line;
}

QWidget* ModalAnswerer::OpenDialog() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == answering_) {
    return nullptr;
  }
  const std::string caption = modal->windowTitle().toStdString();
  if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr) {
    seen_.push_back("message [" + caption + "] " + box->text().toStdString());
  } else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr) {
    seen_.push_back("file dialog [" + caption + "] " +
                    files->nameFilters().join(QLatin1Char('|')).toStdString());
  } else {
    seen_.push_back("dialog [" + caption + "]");
  }
  return modal;
}

void ModalAnswerer::Look() {
  QWidget* modal = OpenDialog();
  if (modal == nullptr) {
    return;
  }
  if (answers_.empty()) {
    seen_.back() = "unexpected " + seen_.back();
    Cancel()(*modal);
    return;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answering_ = modal;
  while_answering_.start();
  answer(*modal);
  while_answering_.stop();
  answering_ = nullptr;
}

void ModalAnswerer::LookWhileAnswering() {
  // The scripted answers are the user's replies to the dialogs in turn; a dialog that
  // interrupts one of them was asked for by nobody.
  if (QWidget* modal = OpenDialog(); modal != nullptr) {
    seen_.back() = "unexpected " + seen_.back() + " (opened while answering another)";
    Cancel()(*modal);
  }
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

ModalAnswerer::Answer ModalAnswerer::PressYes() {
  return [](QWidget& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    QAbstractButton* yes = box == nullptr ? nullptr : box->button(QMessageBox::Yes);
    if (yes == nullptr) {
      Cancel()(dialog);  // no Yes to press: the test sees the box stay unanswered
      return;
    }
    yes->click();
  };
}

ModalAnswerer::Answer ModalAnswerer::PressEscape() {
  return [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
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

}  // namespace shell_test
