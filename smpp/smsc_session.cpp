/*
 * Runs one transmitter session as a single Session object. Run connects, then Bind, SubmitAll and
 * Unbind each loop over NextReply, which feeds socket bytes into the ReplyReader until a whole PDU
 * is ready. Any step that ends the session records why in result_ through Fail and returns false,
 * so callers simply stop. result_ is returned even after a failure. Submits are pipelined up to
 * settings_.window and matched to answers by sequence number. Throttled submits wait in retries_
 * with the time they are due.
 */
#include "smpp/smsc_session.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "smpp/pdu_writer.h"
#include "smpp/reply_reader.h"
#include "smpp/smpp_protocol.h"
#include "smpp/smsc_socket.h"

namespace smpp {
namespace {

class Session {
 public:
  Session(const SessionSettings& settings, std::span<const Submission> submissions,
          SessionObserver& observer)
      : settings_(settings), submissions_(submissions), observer_(observer) {
    // One outcome exists per submission from the start, so an index always has a slot even if the
    // session fails early.
    result_.messages.resize(submissions.size());
  }

  SessionResult Run(Secret& password) {
    const IoOutcome connected = socket_.Connect(settings_.smsc, Deadline());
    if (connected.status != IoStatus::kDone) {
      // The password is cleared here as well, because Bind, which otherwise clears it, is never
      // reached.
      password.Clear();
      result_.end = connected.status == IoStatus::kTimedOut ? SessionEnd::kConnectTimedOut
                                                            : SessionEnd::kConnectFailed;
      result_.reason = connected.error;
      return std::move(result_);
    }
    // Unbind runs only after every submission is answered. A failed bind or submit goes straight
    // to Close and keeps the end that Fail set.
    if (Bind(password) && SubmitAll()) {
      Unbind();
    }
    socket_.Close();
    return std::move(result_);
  }

 private:
  Clock::time_point Deadline() const { return Clock::now() + settings_.answer_timeout; }

  bool Fail(SessionEnd end, std::string reason = {}) {
    result_.end = end;
    result_.reason = std::move(reason);
    return false;
  }

  bool Send(std::span<const std::uint8_t> pdu) {
    const IoOutcome sent = socket_.SendAll(pdu, Deadline());
    switch (sent.status) {
      case IoStatus::kDone:
        return true;
      case IoStatus::kTimedOut:
        return Fail(SessionEnd::kTimedOut);
      case IoStatus::kClosed:
        return Fail(SessionEnd::kClosed);
      case IoStatus::kFailed:
        break;
    }
    return Fail(SessionEnd::kNetworkFailed, sent.error);
  }

  // The next PDU from the SMSC, waiting until deadline. Nothing when the deadline came
  // (timed_out set) or the session failed (result_ says how).
  std::optional<Reply> NextReply(Clock::time_point deadline, bool& timed_out) {
    timed_out = false;
    while (true) {
      // Bytes already buffered may hold a whole PDU, so the reader is asked before the socket is.
      const ReadOutcome read = reader_.Next();
      switch (read.status) {
        case ReadStatus::kReply:
          return read.reply;
        case ReadStatus::kBadLength:
          result_.claimed_length = read.claimed_length;
          Fail(SessionEnd::kBadLength);
          return std::nullopt;
        case ReadStatus::kNotSmpp:
          Fail(SessionEnd::kNotSmpp);
          return std::nullopt;
        case ReadStatus::kNeedMore:
          break;
      }
      const IoOutcome received = socket_.Receive(reader_.FreeSpace(), deadline);
      switch (received.status) {
        case IoStatus::kDone:
          reader_.Received(received.count);
          continue;
        case IoStatus::kTimedOut:
          timed_out = true;
          return std::nullopt;
        case IoStatus::kClosed:
          Fail(SessionEnd::kClosed);
          return std::nullopt;
        case IoStatus::kFailed:
          Fail(SessionEnd::kNetworkFailed, received.error);
          return std::nullopt;
      }
    }
  }

  // A PDU the session was not waiting for: an enquire_link is answered, an unbind answered
  // and the session ended, a generic_nack (of an answer of ours) let be, anything else
  // answered with a generic_nack. False when the session ends.
  bool AnswerUnasked(const Reply& reply) {
    if (reply.command_id == kEnquireLink) {
      return Send(HeaderOnlyPdu(kEnquireLinkResp, kStatusOk, reply.sequence_number));
    }
    if (reply.command_id == kUnbind) {
      // The unbind_resp is sent without checking the result, since the session ends as closed
      // either way.
      Send(HeaderOnlyPdu(kUnbindResp, kStatusOk, reply.sequence_number));
      return Fail(SessionEnd::kClosed);
    }
    if (reply.command_id == kGenericNack) {
      return true;
    }
    // A PDU a transmitter does not expect gets a generic_nack with kStatusInvalidCommandId,
    // echoing its own sequence number.
    return Send(HeaderOnlyPdu(kGenericNack, kStatusInvalidCommandId, reply.sequence_number));
  }

  bool Bind(Secret& password) {
    const std::uint32_t sequence_number = next_sequence_number_++;
    std::optional<std::vector<std::uint8_t>> pdu = BindTransmitterPdu(
        sequence_number, {settings_.system_id, password.View(), settings_.system_type});
    // The password is cleared once the PDU is built, whether or not building succeeded. The PDU's
    // own copy of it is zeroed after sending.
    password.Clear();
    if (!pdu) {
      // A PDU that cannot be built is reported as a refused bind with status kStatusBindFailed.
      result_.status = kStatusBindFailed;
      return Fail(SessionEnd::kBindRefused);
    }
    const bool sent = Send(*pdu);
    ClearMemory(pdu->data(), pdu->size());
    if (!sent) {
      return false;
    }
    // One deadline covers the whole wait, so enquire_links answered in the meantime do not extend
    // it.
    const Clock::time_point deadline = Deadline();
    while (true) {
      bool timed_out = false;
      const std::optional<Reply> reply = NextReply(deadline, timed_out);
      if (timed_out) {
        return Fail(SessionEnd::kTimedOut);
      }
      if (!reply) {
        return false;
      }
      // A generic_nack carrying the bind's sequence number is the SMSC rejecting the bind itself,
      // so it counts as the answer and refuses the bind.
      const bool answers_bind =
          (reply->command_id == kBindTransmitterResp || reply->command_id == kGenericNack) &&
          reply->sequence_number == sequence_number;
      if (!answers_bind) {
        if (!AnswerUnasked(*reply)) {
          return false;
        }
        continue;
      }
      if (reply->command_id == kBindTransmitterResp && reply->command_status == kStatusOk) {
        return true;
      }
      result_.status = reply->command_status;
      return Fail(SessionEnd::kBindRefused);
    }
  }

  struct InFlight {
    std::uint32_t sequence_number;
    std::size_t index;
  };
  struct Retry {
    Clock::time_point when;
    std::size_t index;
  };

  // The next submission to send now, if any: a throttled one whose wait is over, else the
  // next never sent.
  std::optional<std::size_t> NextToSend() {
    // Retries are appended in due order, because each is now plus the same throttle_wait, so only
    // the front needs checking.
    if (!retries_.empty() && retries_.front().when <= Clock::now()) {
      const std::size_t index = retries_.front().index;
      retries_.pop_front();
      return index;
    }
    if (next_new_ < submissions_.size()) {
      return next_new_++;
    }
    return std::nullopt;
  }

  bool SendSubmission(std::size_t index) {
    const Submission& submission = submissions_[index];
    const std::uint32_t sequence_number = next_sequence_number_++;
    const std::optional<std::vector<std::uint8_t>> pdu =
        SubmitSmPdu(sequence_number, settings_.source, submission.destination, submission.message);
    MessageOutcome& outcome = result_.messages[index];
    if (!pdu) {
      // Too long for a submit_sm: the front end checks this before connecting.
      outcome.state = MessageState::kRefused;
      outcome.status = kStatusInvalidMessageLength;
      // The message is settled without being sent, and the session goes on with the next.
      return true;
    }
    // The answer clock starts only when the window was empty, so time spent with nothing in
    // flight, for example waiting on retries, never counts against the timeout.
    if (in_flight_.empty()) {
      last_answer_ = Clock::now();
    }
    outcome.state = MessageState::kUnanswered;
    // The submit is recorded before sending, so a failed send leaves the message kUnanswered,
    // since part of it may have reached the SMSC.
    in_flight_.push_back({sequence_number, index});
    return Send(*pdu);
  }

  void Answered(std::size_t index, const Reply& reply) {
    MessageOutcome& outcome = result_.messages[index];
    if (reply.command_id == kSubmitSmResp && reply.command_status == kStatusOk) {
      outcome.state = MessageState::kAccepted;
      outcome.message_id = reply.id;
      observer_.Accepted(index, reply.id);
      return;
    }
    // With throttle_retries 3, throttled counts 1, 2 and 3 on the first three throttles, and the
    // fourth throttle is recorded as a refusal.
    if (reply.command_status == kStatusThrottled &&
        outcome.throttled < settings_.throttle_retries) {
      ++outcome.throttled;
      // The state goes back to kNotSent, so a session that ends before the retry reports the SMSC
      // as never holding the message.
      outcome.state = MessageState::kNotSent;
      retries_.push_back({Clock::now() + settings_.throttle_wait, index});
      return;
    }
    outcome.state = MessageState::kRefused;
    outcome.status = reply.command_status;
  }

  bool SubmitAll() {
    while (true) {
      // The window fills first: with window 10 and 25 submissions, 10 go out, and each answer
      // frees one slot for the next.
      while (in_flight_.size() < settings_.window) {
        const std::optional<std::size_t> index = NextToSend();
        if (!index) {
          break;
        }
        if (!SendSubmission(*index)) {
          return false;
        }
      }
      if (in_flight_.empty() && retries_.empty()) {
        return true;
      }
      // Wait for an answer, or for the first throttled submit to be due.
      const Clock::time_point answer_deadline =
          in_flight_.empty() ? Clock::time_point::max() : last_answer_ + settings_.answer_timeout;
      const Clock::time_point wake =
          retries_.empty() ? answer_deadline : std::min(answer_deadline, retries_.front().when);
      bool timed_out = false;
      const std::optional<Reply> reply = NextReply(wake, timed_out);
      if (timed_out) {
        // Waking only because a retry is due is not a timeout, so the loop goes back and sends
        // that retry.
        if (Clock::now() >= answer_deadline) {
          return Fail(SessionEnd::kTimedOut);
        }
        continue;
      }
      if (!reply) {
        return false;
      }
      const auto answered = std::find_if(
          in_flight_.begin(), in_flight_.end(),
          [&](const InFlight& submit) { return submit.sequence_number == reply->sequence_number; });
      const bool answers_submit =
          (reply->command_id == kSubmitSmResp || reply->command_id == kGenericNack) &&
          answered != in_flight_.end();
      if (!answers_submit) {
        if (!AnswerUnasked(*reply)) {
          return false;
        }
        continue;
      }
      // Only answers to submits reset the clock; enquire_links and other PDUs do not.
      last_answer_ = Clock::now();
      const std::size_t index = answered->index;
      in_flight_.erase(answered);
      Answered(index, *reply);
    }
  }

  // Ends the session politely; every message has its answer by now, so an SMSC that does not
  // answer the unbind, or closes first, changes nothing.
  void Unbind() {
    const std::uint32_t sequence_number = next_sequence_number_++;
    if (!Send(HeaderOnlyPdu(kUnbind, kStatusOk, sequence_number))) {
      // Every message already has its answer, so a failed unbind send still counts as completed.
      result_.end = SessionEnd::kCompleted;
      return;
    }
    const Clock::time_point deadline = Deadline();
    while (true) {
      bool timed_out = false;
      const std::optional<Reply> reply = NextReply(deadline, timed_out);
      // The wait ends on the matching unbind_resp, on a timeout or failure, or when an unasked PDU
      // ends the session.
      if (!reply ||
          (reply->command_id == kUnbindResp && reply->sequence_number == sequence_number) ||
          !AnswerUnasked(*reply)) {
        break;
      }
    }
    result_.end = SessionEnd::kCompleted;
    // A failure inside the wait may have set a reason through Fail; it is dropped because the end
    // is kCompleted.
    result_.reason.clear();
  }

  const SessionSettings& settings_;
  std::span<const Submission> submissions_;
  SessionObserver& observer_;
  SmscSocket socket_;
  ReplyReader reader_;
  SessionResult result_;
  std::uint32_t next_sequence_number_ = 1;
  std::size_t next_new_ = 0;
  std::vector<InFlight> in_flight_;
  std::deque<Retry> retries_;
  Clock::time_point last_answer_;
};

}  // namespace

SessionResult SendToSmsc(const SessionSettings& settings, Secret& password,
                         std::span<const Submission> submissions, SessionObserver& observer) {
  return Session(settings, submissions, observer).Run(password);
}

}  // namespace smpp
