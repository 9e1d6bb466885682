/*
 * Puts into words what became of a send session. SessionFailure says why a session ended early,
 * and RefusalInWords explains one message's refusal status. ReportSession joins them: it reports
 * the session's end, then pairs each submission with the outcome at the same index and reports
 * every outcome that is not an acceptance. It closes with a count when there were several
 * messages. AcceptedLine and PartOf give the text of a standard-output line; printing it is left
 * to the caller.
 */
#include "cli/send_report.h"

#include "cli/error_report.h"
#include "smpp/smpp_protocol.h"

namespace cli {
namespace {

std::string At(const smpp::SessionSettings& settings) {
  return "the SMSC at " + settings.smsc.host;
}

std::string Seconds(std::chrono::milliseconds duration) {
  // duration_cast truncates, so 1500 ms reads "1 s".
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(duration).count()) + " s";
}

// "a second apart", "250 ms apart".
std::string Apart(std::chrono::milliseconds wait) {
  // Only exactly one second gets words; 250 ms gives "250 ms apart" and 2 s gives "2000 ms apart".
  return wait == std::chrono::seconds(1) ? "a second apart"
                                         : std::to_string(wait.count()) + " ms apart";
}

}  // namespace

std::string PartOf(const smpp::Submission& submission) {
  return std::to_string(submission.part) + "/" + std::to_string(submission.parts);
}

std::string AcceptedLine(const smpp::Submission& submission, const std::string& message_id) {
  // An empty message ID is shown as "-", so the line always has three fields, as in "+4412 1/2 -".
  return submission.number + " " + PartOf(submission) + " " +
         (message_id.empty() ? std::string("-") : message_id);
}

std::string SessionFailure(const smpp::SessionResult& result,
                           const smpp::SessionSettings& settings) {
  using smpp::SessionEnd;
  // Only kCompleted gives an empty string; every other end that is listed gives a sentence, which
  // ReportSession takes as the sign of failure.
  switch (result.end) {
    case SessionEnd::kCompleted:
      return {};
    case SessionEnd::kConnectFailed:
      return "couldn't connect to " + At(settings) + ", port " +
             std::to_string(settings.smsc.port) + ": " + result.reason;
    case SessionEnd::kConnectTimedOut:
    // A timeout while connecting and a timeout later on are both told against answer_timeout.
    case SessionEnd::kTimedOut:
      return At(settings) + " did not answer within " + Seconds(settings.answer_timeout);
    case SessionEnd::kBindRefused:
      // These three statuses point at the credentials, so the sentence names the system ID; any
      // other status gets the general wording.
      switch (result.status) {
        case smpp::kStatusInvalidPassword:
        case smpp::kStatusInvalidSystemId:
        case smpp::kStatusBindFailed:
          return At(settings) + " refused system ID " + settings.system_id + " or its password (" +
                 smpp::StatusNameAndNumber(result.status) + ")";
        default:
          return At(settings) + " refused the bind (" + smpp::StatusNameAndNumber(result.status) +
                 ")";
      }
    case SessionEnd::kClosed:
      return At(settings) + " closed the connection";
    case SessionEnd::kBadLength:
      return At(settings) + " sent a reply that is not SMPP (a PDU of " +
             std::to_string(result.claimed_length) + " bytes)";
    case SessionEnd::kNotSmpp:
      return At(settings) + " sent a reply that is not SMPP";
    case SessionEnd::kNetworkFailed:
      return "the connection to " + At(settings) + " failed: " + result.reason;
  }
  // Reached only when end holds a value outside the listed cases.
  return {};
}

std::string RefusalInWords(std::uint32_t status, const std::string& number,
                           const smpp::SessionSettings& settings) {
  std::string words;
  switch (status) {
    case smpp::kStatusInvalidDestination:
      words = "the SMSC does not know " + number;
      break;
    case smpp::kStatusThrottled:
      // The first try plus the retries; 2 retries with a 1 s wait gives "3 tries a second apart".
      words = "the SMSC kept throttling it, " + std::to_string(settings.throttle_retries + 1) +
              " tries " + Apart(settings.throttle_wait);
      break;
    case smpp::kStatusMessageQueueFull:
      words = "the SMSC's message queue is full";
      break;
    case smpp::kStatusInvalidSourceAddress:
      words = "the SMSC does not take the sender " + settings.source.address;
      break;
    case smpp::kStatusInvalidEsmClass:
      words = "the SMSC does not take messages with a user data header";
      break;
    case smpp::kStatusSystemError:
      words = "the SMSC had a system error";
      break;
    case smpp::kStatusSubmitFailed:
      words = "the SMSC could not submit it";
      break;
    case smpp::kStatusInvalidMessageLength:
      words = "the message is too long";
      break;
    default:
      // Returns here so the status name is not added a second time below.
      return "the SMSC refused it (" + smpp::StatusNameAndNumber(status) + ")";
  }
  // Every worded case ends with the status name and number in parentheses.
  return words + " (" + smpp::StatusNameAndNumber(status) + ")";
}

bool ReportSession(const smpp::SessionResult& result, const smpp::SessionSettings& settings,
                   std::span<const smpp::Submission> submissions) {
  const std::string failure = SessionFailure(result, settings);
  if (!failure.empty()) {
    ReportError(failure);
  }
  std::size_t accepted = 0;
  // Outcomes are matched to submissions by index. Submissions beyond the last outcome get no line
  // of their own, but they still count as not accepted in the total below.
  for (std::size_t k = 0; k < submissions.size() && k < result.messages.size(); ++k) {
    const smpp::Submission& submission = submissions[k];
    const smpp::MessageOutcome& outcome = result.messages[k];
    const std::string what = submission.number + " " + PartOf(submission) + ": ";
    switch (outcome.state) {
      case smpp::MessageState::kAccepted:
        ++accepted;
        break;
      case smpp::MessageState::kRefused:
        ReportError(what + RefusalInWords(outcome.status, submission.number, settings));
        break;
      case smpp::MessageState::kUnanswered:
        ReportError(what + "sent, but no answer came: the SMSC may have accepted it");
        break;
      case smpp::MessageState::kNotSent:
        ReportError(what + "not sent");
        break;
    }
  }
  // With no submissions, accepted and size are both 0, so this returns true.
  if (accepted == submissions.size()) {
    return true;
  }
  // One message has said what became of it; of many, how many reached the SMSC.
  if (submissions.size() > 1) {
    // 5 messages with 3 accepted gives "3 of the 5 messages were accepted, listed on standard
    // output".
    const std::string all = std::to_string(submissions.size());
    ReportError(accepted == 0 ? "none of the " + all + " messages was accepted"
                              : std::to_string(accepted) + " of the " + all +
                                    " messages were accepted, listed on standard output");
  }
  return false;
}

}  // namespace cli
