/*
 * Records each interface call as one line of text in calls. The dialog and the Yes/No questions
 * take their answers from the front of their queues, and each call is recorded before its answer
 * is taken. Messages reads back only the ShowMessage lines.
 */
#include "tests/support/recording_user_interface.h"

namespace logo_test {
namespace {
// ShowMessage and Messages share this prefix, so the prefix written and the prefix stripped always
// match.
constexpr std::string_view kMessagePrefix = "ShowMessage ";
}

void RecordingUserInterface::AddPictureMenuItem(std::string_view name) {
  calls.push_back("AddPictureMenuItem " + std::string(name));
}

void RecordingUserInterface::RefreshMenuBar() {
  calls.emplace_back("RefreshMenuBar");
}

void RecordingUserInterface::RepaintPreview() {
  calls.emplace_back("RepaintPreview");
}

void RecordingUserInterface::ShowMessage(std::string_view text) {
  calls.push_back(std::string(kMessagePrefix) + std::string(text));
}

bool RecordingUserInterface::AskYesNo(std::string_view text) {
  calls.push_back("AskYesNo " + std::string(text));
  // An empty queue means No, so a test that scripts no answers declines every question.
  if (yes_no_answers.empty()) {
    return false;
  }
  const bool answer = yes_no_answers.front();
  yes_no_answers.pop_front();
  return answer;
}

std::optional<std::string> RecordingUserInterface::ChooseFileToOpen(
    const logo::FileFilter& filter) {
  calls.push_back("ChooseFileToOpen " + filter.description + "|" + filter.pattern);
  filters_asked.push_back(filter);
  // Runs after the call and the filter are recorded and before an answer is taken.
  if (while_dialog_open != nullptr) {
    while_dialog_open();
  }
  if (dialog_answers.empty()) {
    return std::nullopt;
  }
  // A queued nullopt is a cancel, just as an empty queue is.
  std::optional<std::string> answer = dialog_answers.front();
  dialog_answers.pop_front();
  return answer;
}

std::vector<std::string> RecordingUserInterface::Messages() const {
  std::vector<std::string> messages;
  for (const std::string& call : calls) {
    // No other method's line starts with this prefix, so only shown messages match.
    if (call.starts_with(kMessagePrefix)) {
      messages.push_back(call.substr(kMessagePrefix.size()));
    }
  }
  return messages;
}

}  // namespace logo_test
