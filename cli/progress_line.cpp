#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cli/output_settings.h"

namespace cli {
namespace {

// The one line on show: work runs one step at a time.
ProgressLine* active_line = nullptr;

constexpr auto kShowAfter = std::chrono::milliseconds(500);
constexpr double kLongestDelaySeconds = 24 * 60 * 60;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

void WriteToStandardError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// The delay LOGOSCOPE_PROGRESS_DELAY sets in seconds (0 shows progress at once), or half a
// second when it is not set or no number of seconds.
std::chrono::steady_clock::duration ShowAfter() {
  const char* text = std::getenv("LOGOSCOPE_PROGRESS_DELAY");
  if (text == nullptr || *text == '\0') {
    return kShowAfter;
  }
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  if (*end != '\0' || !(seconds >= 0 && seconds <= kLongestDelaySeconds)) {
    return kShowAfter;
  }
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(seconds));
}

}  // namespace

std::string CountText(std::size_t count) {
  std::string digits = std::to_string(count);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

std::string PicturesText(std::size_t count) {
  return CountText(count) + (count == 1 ? " picture" : " pictures");
}

ProgressLine::ProgressLine(std::string_view what, std::size_t total)
    : what_(what),
      total_(total),
      enabled_(!Output().quiet && isatty(STDERR_FILENO) == 1),
      show_after_(ShowAfter()),
      start_(Clock::now()),
      last_drawn_(start_) {
  active_line = this;
}

ProgressLine::~ProgressLine() {
  Clear();
  active_line = nullptr;
}

void ClearProgressLine() {
  if (active_line != nullptr) {
    active_line->Clear();
  }
}

void ProgressLine::Update(std::size_t done) {
  if (!enabled_) {
    return;
  }
  const Clock::time_point now = Clock::now();
  if (now - start_ < show_after_ || (drawn_width_ > 0 && now - last_drawn_ < kRedrawEvery)) {
    return;
  }
  last_drawn_ = now;
  std::string line = what_ + ": " + CountText(done) + " of " + CountText(total_);
  const std::size_t width = line.size();
  // A shorter line than the last leaves none of the last behind.
  if (width < drawn_width_) {
    line.append(drawn_width_ - width, ' ');
  }
  WriteToStandardError('\r' + line);
  drawn_width_ = width;
}

void ProgressLine::Update(std::size_t done, std::size_t total) {
  total_ = total;
  Update(done);
}

void ProgressLine::Clear() {
  if (drawn_width_ > 0) {
    WriteToStandardError('\r' + std::string(drawn_width_, ' ') + '\r');
    drawn_width_ = 0;
  }
}

}  // namespace cli
