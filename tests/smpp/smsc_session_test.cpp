// Whole sessions against the tests' SMSC on Net::SMPP, one mode of it each: what the SMSC
// received, and what the session says became of each message.
#include "smpp/smsc_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "smpp/smpp_protocol.h"
#include "tests/support/test_smsc.h"

namespace smpp_test {
namespace {

using logo_test::SmscRecord;
using logo_test::TestSmsc;
using smpp::MessageState;
using smpp::SessionEnd;

// Each accepted message is recorded as "index id", so tests check both the order and which message
// got which id.
class RecordingObserver : public smpp::SessionObserver {
 public:
  void Accepted(std::size_t index, const std::string& message_id) override {
    accepted.push_back(std::to_string(index) + " " + message_id);
  }
  std::vector<std::string> accepted;
};

// k as the last user-data byte keeps every message distinct; the SMSC's hex record ends in "0"
// followed by k, which reads as k only for k below 10.
logo::ShortMessage MessageNumbered(std::uint8_t k) {
  logo::ShortMessage message;
  message.header = {0x06, 0x05, 0x04, 0x15, 0x83, 0x00, 0x00};
  message.user_data = {0x00, 0x48, 0x0E, 0x01, k};
  return message;
}

std::vector<smpp::Submission> ToNumbers(int count) {
  std::vector<smpp::Submission> submissions;
  for (int k = 0; k < count; ++k) {
    // 1000000 + k keeps the digit count fixed: k = 0 gives 49171000000, k = 1 gives 49171000001.
    const std::string digits = "4917" + std::to_string(1000000 + k);
    submissions.push_back(
        {"+" + digits, {1, 1, digits}, 1, 1, MessageNumbered(static_cast<std::uint8_t>(k))});
  }
  return submissions;
}

// The tests' SMSC in mode, changed by change.
template <typename Change>
TestSmsc::Options Smsc(const std::string& mode, Change change) {
  TestSmsc::Options options;
  options.mode = mode;
  change(options);
  return options;
}
TestSmsc::Options Smsc(const std::string& mode) {
  return Smsc(mode, [](TestSmsc::Options&) {});
}

class SmscSession : public testing::Test {
 protected:
  smpp::SessionResult Send(TestSmsc& smsc, const std::vector<smpp::Submission>& submissions,
                           const std::string& password = "s3cr3t") {
    // If the test SMSC did not start, the test fails with its error and gets an empty result,
    // which the later count checks then stop on.
    if (!smsc.Started()) {
      ADD_FAILURE() << smsc.Error();
      return {};
    }
    settings_.smsc = {"127.0.0.1", smsc.Port()};
    settings_.system_id = "camp";
    // The session is handed the Secret itself, so the check below can see whether it was emptied.
    smpp::Secret secret(password);
    smpp::SessionResult result = smpp::SendToSmsc(settings_, secret, submissions, observer_);
    // The password is gone from the session's memory once the bind is sent.
    EXPECT_EQ(secret.Size(), 0u);
    return result;
  }

  smpp::SessionSettings settings_;
  RecordingObserver observer_;
};

TEST_F(SmscSession, BindsSubmitsEachMessageAndUnbinds) {
  // The SMSC expects the same password that Send uses by default, so the bind succeeds.
  TestSmsc smsc(Smsc("normal", [](auto& o) { o.password = "s3cr3t"; }));
  std::vector<smpp::Submission> submissions = ToNumbers(2);
  submissions[1].destination = {0, 1, "0301234"};
  settings_.source = {5, 0, "Camp"};
  settings_.system_type = "logo";
  const smpp::SessionResult result = Send(smsc, submissions);
  EXPECT_EQ(result.end, SessionEnd::kCompleted);
  ASSERT_EQ(result.messages.size(), 2u);
  EXPECT_EQ(result.messages[0].state, MessageState::kAccepted);
  EXPECT_EQ(result.messages[1].message_id, "msg-2");
  EXPECT_EQ(observer_.accepted, (std::vector<std::string>{"0 msg-1", "1 msg-2"}));

  const std::vector<SmscRecord> records = smsc.Records();
  // Five records: the bind, two submits, the unbind and the closing of the connection.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].command, "bind_transmitter");
  EXPECT_EQ(records[0].Field("system_id"), "camp");
  EXPECT_EQ(records[0].Field("password"), "s3cr3t");
  EXPECT_EQ(records[0].Field("system_type"), "logo");
  // 52 is 0x34, the interface version the writer puts into the bind.
  EXPECT_EQ(records[0].Field("interface_version"), "52");
  for (int k = 0; k < 2; ++k) {
    const SmscRecord& submit = records[static_cast<std::size_t>(1 + k)];
    EXPECT_EQ(submit.command, "submit_sm");
    // 64 is the esm_class 0x40 and 245 the data_coding 0xF5 that the writer test checks byte by
    // byte.
    EXPECT_EQ(submit.Field("esm_class"), "64");
    EXPECT_EQ(submit.Field("data_coding"), "245");
    EXPECT_EQ(submit.Field("source_ton"), "5");
    EXPECT_EQ(submit.Field("source_npi"), "0");
    EXPECT_EQ(submit.Field("source"), "Camp");
    EXPECT_EQ(submit.Field("registered_delivery"), "0");
    EXPECT_EQ(submit.Field("short_message"), "0605041583000000480E010" + std::to_string(k));
  }
  EXPECT_EQ(records[1].Field("dest_ton"), "1");
  // The digits of the first number, without its "+".
  EXPECT_EQ(records[1].Field("destination"), "49171000000");
  EXPECT_EQ(records[2].Field("dest_ton"), "0");
  EXPECT_EQ(records[2].Field("dest_npi"), "1");
  EXPECT_EQ(records[2].Field("destination"), "0301234");
  EXPECT_EQ(records[3].command, "unbind");
  EXPECT_EQ(records[4].command, "closed");
}

// The SMSC holds its answers while submits keep coming: the session has ten waiting, never
// more, and every message is accepted.
TEST_F(SmscSession, KeepsTenSubmitsWaitingForTheirAnswers) {
  TestSmsc smsc(Smsc("window"));
  const smpp::SessionResult result = Send(smsc, ToNumbers(200));
  EXPECT_EQ(result.end, SessionEnd::kCompleted);
  EXPECT_EQ(observer_.accepted.size(), 200u);
  const std::vector<SmscRecord> windows = smsc.Records("window");
  // 200 submits sent ten at a time make 200 / 10 = 20 window records, each with a count of 10.
  ASSERT_EQ(windows.size(), 20u);
  for (const SmscRecord& window : windows) {
    EXPECT_EQ(window.Field("count"), "10");
  }
  // The SMSC would record an overflow if more than ten submits were waiting at once.
  EXPECT_TRUE(smsc.Records("overflow").empty());
}

// A throttled submit is tried again after the wait, up to three times; then it is refused,
// and the rest go on.
TEST_F(SmscSession, TriesAThrottledSubmitAgainThreeTimes) {
  // A short wait keeps the retries from slowing the test down.
  settings_.throttle_wait = std::chrono::milliseconds(50);
  {
    TestSmsc smsc(Smsc("normal", [](auto& o) { o.throttle = 3; }));
    const smpp::SessionResult result = Send(smsc, ToNumbers(1));
    EXPECT_EQ(result.end, SessionEnd::kCompleted);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].state, MessageState::kAccepted);
    EXPECT_EQ(result.messages[0].throttled, 3);
    // Three throttled tries and a fourth that is accepted make 4 submits for one message.
    EXPECT_EQ(smsc.Records("submit_sm").size(), 4u);
  }
  {
    TestSmsc smsc(Smsc("normal", [](auto& o) { o.throttle = -1; }));
    const smpp::SessionResult result = Send(smsc, ToNumbers(2));
    EXPECT_EQ(result.end, SessionEnd::kCompleted);
    for (const smpp::MessageOutcome& message : result.messages) {
      EXPECT_EQ(message.state, MessageState::kRefused);
      EXPECT_EQ(message.status, smpp::kStatusThrottled);
    }
    // Each of the two messages is sent once and then tried again three times: 2 x 4 = 8 submits,
    // after which it counts as refused.
    EXPECT_EQ(smsc.Records("submit_sm").size(), 8u);
  }
}

TEST_F(SmscSession, AnswersWhatTheSmscAsksAndWhatItShouldNotSend) {
  TestSmsc smsc(Smsc("enquire"));
  const smpp::SessionResult result = Send(smsc, ToNumbers(3));
  EXPECT_EQ(result.end, SessionEnd::kCompleted);
  EXPECT_EQ(observer_.accepted.size(), 3u);
  const std::vector<SmscRecord> answered = smsc.Records("enquire_link_resp");
  ASSERT_EQ(answered.size(), 1u);
  // The session answers with the same sequence number the SMSC used in its own request.
  EXPECT_EQ(answered[0].Field("seq"), "77");
  const std::vector<SmscRecord> nacked = smsc.Records("generic_nack");
  ASSERT_EQ(nacked.size(), 1u);
  EXPECT_EQ(nacked[0].Field("seq"), "78");
  EXPECT_EQ(nacked[0].Field("status"), "3");
}

// How each failure of the SMSC ends the session, and what it says of each message: nothing
// sent is "not sent", a submit without its answer "unanswered" (the SMSC that closes after the
// bind may have had them).
struct FailureCase {
  const char* mode;
  SessionEnd end;
  MessageState messages;
  std::uint32_t claimed_length = 0;  // for kBadLength
};

class SmscSessionFailure : public SmscSession, public testing::WithParamInterface<FailureCase> {};

TEST_P(SmscSessionFailure, EndsTheSessionAndSaysWhatWasSent) {
  // A short answer timeout lets the silent SMSC end the session well within the 5-second bound
  // checked below.
  settings_.answer_timeout = std::chrono::milliseconds(500);
  TestSmsc smsc(Smsc(GetParam().mode));
  const auto started = std::chrono::steady_clock::now();
  const smpp::SessionResult result = Send(smsc, ToNumbers(2));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(result.end, GetParam().end);
  ASSERT_EQ(result.messages.size(), 2u);
  EXPECT_EQ(result.messages[0].state, GetParam().messages);
  EXPECT_EQ(result.messages[1].state, GetParam().messages);
  // No failure mode lets any message be accepted.
  EXPECT_TRUE(observer_.accepted.empty());
  // claimed_length stays 0 except for the two kBadLength cases, where it holds the length the SMSC
  // sent.
  EXPECT_EQ(result.claimed_length, GetParam().claimed_length);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SmscSessionFailure,
    testing::Values(FailureCase{"silent", SessionEnd::kTimedOut, MessageState::kNotSent},
                    FailureCase{"close", SessionEnd::kClosed, MessageState::kUnanswered},
                    FailureCase{"huge", SessionEnd::kBadLength, MessageState::kNotSent, 0xFFFFFFFF},
                    // "HTTP" read as a length.
                    FailureCase{"garbage", SessionEnd::kBadLength, MessageState::kNotSent,
                                0x48545450},
                    FailureCase{"malformed", SessionEnd::kNotSmpp, MessageState::kNotSent}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.mode); });

TEST_F(SmscSession, ARefusedBindAndARefusedNumber) {
  {
    TestSmsc smsc(Smsc("normal", [](auto& o) { o.password = "right"; }));
    // The wrong password makes the bind fail, and no submit may follow it.
    const smpp::SessionResult result = Send(smsc, ToNumbers(1), "wrong");
    EXPECT_EQ(result.end, SessionEnd::kBindRefused);
    EXPECT_EQ(result.status, smpp::kStatusInvalidPassword);
    EXPECT_TRUE(smsc.Records("submit_sm").empty());
  }
  {
    // The SMSC refuses only the second number, at index 1.
    TestSmsc smsc(Smsc("normal", [](auto& o) { o.unknown = "49171000001"; }));
    const smpp::SessionResult result = Send(smsc, ToNumbers(3));
    EXPECT_EQ(result.end, SessionEnd::kCompleted);
    ASSERT_EQ(result.messages.size(), 3u);
    EXPECT_EQ(result.messages[1].state, MessageState::kRefused);
    EXPECT_EQ(result.messages[1].status, smpp::kStatusInvalidDestination);
    // The observer hears only of accepted messages, so index 1 is missing between 0 and 2.
    EXPECT_EQ(observer_.accepted, (std::vector<std::string>{"0 msg-1", "2 msg-3"}));
  }
}

}  // namespace
}  // namespace smpp_test
