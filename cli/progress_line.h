// ProgressLine: one line of progress on standard error for work that takes a while ("adding
// pictures: 12,000 of 20,000"), rewritten in place and cleared when the work ends.
//
// It shows only when standard error is a terminal, --quiet was not given, and the work has
// already taken about half a second (LOGOSCOPE_PROGRESS_DELAY seconds when that is set, as
// git's GIT_PROGRESS_DELAY), so that quick work, a pipe and a log file never see it.
// It is redrawn at most ten times a second, whatever the number of steps.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

class ProgressLine {
 public:
  // what: the work, "adding pictures"; total: the number of steps it takes.
  ProgressLine(std::string_view what, std::size_t total);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  // Clears the line when it was shown.
  ~ProgressLine();

  // done steps of total are done.
  void Update(std::size_t done);
  // The same for work whose total is learnt as it goes.
  void Update(std::size_t done, std::size_t total);

 private:
  using Clock = std::chrono::steady_clock;

  friend void ClearProgressLine();
  void Clear();

  std::string what_;
  std::size_t total_;
  bool enabled_;
  Clock::duration show_after_;
  Clock::time_point start_;
  Clock::time_point last_drawn_;
  std::size_t drawn_width_ = 0;
};

// Clears the progress line on show, if any, so that a message written next begins a line of
// its own; ReportError calls it. The line is drawn again at its next update.
void ClearProgressLine();

// A count with a comma between each group of three digits: 20,000.
std::string CountText(std::size_t count);
// The same with "picture" or "pictures" after it: "1 picture", "43 pictures".
std::string PicturesText(std::size_t count);

}  // namespace cli
