// Sending one logo to 1,000 numbers in one session against the tests' SMSC on Net::SMPP
// (tests/peers/test_smsc.pl, on 127.0.0.1), against the floor of the same PDUs written with
// libsmpp34 over one blocking socket (bench/smpp_floor.h). Each iteration starts a fresh SMSC
// for each, untimed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/floor_comparison.h"
#include "bench/smpp_floor.h"
#include "smpp/smsc_session.h"
#include "tests/support/test_smsc.h"

namespace bench {
namespace {

// An operator logo for 901-70 as one message: the port header, the code, the bitmap header
// and 126 picture bytes.
logo::ShortMessage OperatorLogo() {
  logo::ShortMessage message;
  message.header = {0x06, 0x05, 0x04, 0x15, 0x82, 0x00, 0x00};
  message.user_data = {0x09, 0xF1, 0x07, 0x00, 0x48, 0x0E, 0x01};
  for (int k = 0; k < 126; ++k) {
    message.user_data.push_back(static_cast<std::uint8_t>(k * 37));
  }
  return message;
}

std::vector<std::string> Numbers(std::size_t count) {
  std::vector<std::string> numbers;
  for (std::size_t k = 0; k < count; ++k) {
    numbers.push_back("4917" + std::to_string(1000000 + k));
  }
  return numbers;
}

class QuietObserver : public smpp::SessionObserver {
 public:
  void Accepted(std::size_t /*index*/, const std::string& /*message_id*/) override { ++accepted; }
  std::size_t accepted = 0;
};

void BM_SendSession(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo::ShortMessage message = OperatorLogo();
  const std::vector<std::string> numbers = Numbers(count);
  std::vector<smpp::Submission> submissions;
  for (const std::string& number : numbers) {
    submissions.push_back({"+" + number, {1, 1, number}, 1, 1, message});
  }
  std::vector<std::uint8_t> bytes = message.header;
  bytes.insert(bytes.end(), message.user_data.begin(), message.user_data.end());

  std::unique_ptr<logo_test::TestSmsc> session_smsc;
  std::unique_ptr<logo_test::TestSmsc> floor_smsc;
  bool ran = true;
  MeasureAgainstFloors(
      state,
      [&] {
        session_smsc = std::make_unique<logo_test::TestSmsc>(logo_test::TestSmsc::Options{});
        floor_smsc = std::make_unique<logo_test::TestSmsc>(logo_test::TestSmsc::Options{});
        ran = ran && session_smsc->Started() && floor_smsc->Started();
      },
      [&] {
        smpp::SessionSettings settings;
        settings.smsc = {"127.0.0.1", session_smsc->Port()};
        settings.system_id = "camp";
        smpp::Secret password("s3cr3t");
        QuietObserver observer;
        const smpp::SessionResult result =
            smpp::SendToSmsc(settings, password, submissions, observer);
        ran = ran && result.end == smpp::SessionEnd::kCompleted && observer.accepted == count;
      },
      {{"floor", [&] { ran = SendThroughLibsmpp34(floor_smsc->Port(), bytes, numbers) && ran; }}});
  if (!ran) {
    state.SkipWithError("the session or its floor failed");
  }
}
BENCHMARK(BM_SendSession)
    ->ArgName("numbers")
    ->Arg(10)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
