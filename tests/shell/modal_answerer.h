// ModalAnswerer: answers the program's modal dialogs from the test, as a user would.
//
// While it lives it looks for an open modal dialog every few milliseconds, also inside the
// nested event loops the dialogs run, records what it saw and applies the next scripted answer.
// A dialog without a scripted answer, or one that opens while another is being answered, is
// recorded as unexpected and cancelled, so a test fails instead of hanging.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace shell_test {

class ModalAnswerer {
 public:
  using Answer = std::function<void(QWidget& dialog)>;

  ModalAnswerer();
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  void Then(Answer answer) { answers_.push_back(std::move(answer)); }

  // Presses the message box's OK (or the dialog's default button).
  static Answer PressOk();
  // Presses the message box's Yes.
  static Answer PressYes();
  // Presses Escape in the dialog, as a user does to answer No or to cancel.
  static Answer PressEscape();
  // Types path into the file dialog and opens it.
  static Answer OpenFile(std::string path);
  // Cancels whatever dialog is open.
  static Answer Cancel();
  // Runs inspect on the open file dialog, then cancels or opens as told by the next answer
  // given here.
  static Answer Inspect(std::function<void(QWidget& dialog)> inspect, Answer then);

  // One line per dialog seen: "message [<caption>] <text>", "file dialog [<caption>]
  // <filter>|<filter>", "dialog [<caption>]", and "unexpected ..." for one nobody answered.
  [[nodiscard]] const std::vector<std::string>& Seen() const { return seen_; }
  [[nodiscard]] std::string SeenAsOneLine() const;

 private:
  // The open modal dialog that is not being answered, recorded in Seen; nullptr when none.
  QWidget* OpenDialog();
  void Look();
  void LookWhileAnswering();

  QTimer timer_;
  QTimer while_answering_;
  std::deque<Answer> answers_;
  std::vector<std::string> seen_;
  QPointer<QWidget> answering_;  // the dialog whose answer is running, else null
};

}  // namespace shell_test
