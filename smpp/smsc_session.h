// SendToSmsc: one SMPP 3.4 session with an SMSC as a transmitter. It connects, binds with the
// system ID and password, submits each message (a window of submits awaiting their answers at
// once), answers what the SMSC asks of it (enquire_link; a generic_nack for anything it did
// not expect), unbinds and closes. Every wait is bounded by the answer timeout, and the
// password is cleared once the bind is sent.
//
// Nothing is thrown and nothing is printed: the result says how the session ended and what
// became of each message, and the observer hears of each acceptance as it comes, so that a
// front end can tell the user which messages reached the SMSC even when the session then
// fails. A submit the SMSC throttles is tried again after a wait, up to a number of times;
// any other refusal is final for that message and the session goes on with the next.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "logo/short_message.h"
#include "smpp/secret.h"
#include "smpp/smpp_address.h"
#include "smpp/smsc_endpoint.h"

namespace smpp {

// One message to one number.
struct Submission {
  std::string number;  // as the user wrote it
  SmppAddress destination;
  std::size_t part = 1;   // 1-based
  std::size_t parts = 1;  // of the picture's messages
  logo::ShortMessage message;
};

struct SessionSettings {
  SmscEndpoint smsc;
  std::string system_id;
  std::string system_type;
  SmppAddress source;  // an empty address leaves the sender to the SMSC
  std::chrono::milliseconds answer_timeout{10'000};
  std::chrono::milliseconds throttle_wait{1'000};
  int throttle_retries = 3;
  std::size_t window = 10;
};

enum class MessageState {
  kNotSent,     // never sent: the SMSC cannot have it
  kUnanswered,  // sent, and the session ended before its answer: it may have been accepted
  kAccepted,
  kRefused,
};

struct MessageOutcome {
  MessageState state = MessageState::kNotSent;
  std::string message_id;    // the SMSC's, once accepted
  std::uint32_t status = 0;  // the SMSC's status, once refused
  int throttled = 0;         // how often the SMSC throttled it
};

enum class SessionEnd {
  kCompleted,      // every message was answered (accepted or refused), then unbound
  kConnectFailed,  // reason: the resolver's or the system's
  kConnectTimedOut,
  kBindRefused,    // status: the bind's
  kTimedOut,       // an answer did not come within the timeout
  kClosed,         // the SMSC closed the connection, or unbound, part-way
  kBadLength,      // a PDU claimed claimed_length bytes
  kNotSmpp,        // a PDU was not the command it named
  kNetworkFailed,  // reason: the system's
};

struct SessionResult {
  SessionEnd end = SessionEnd::kCompleted;
  std::string reason;
  std::uint32_t status = 0;
  std::uint32_t claimed_length = 0;
  std::vector<MessageOutcome> messages;  // one per submission, in order
};

class SessionObserver {
 public:
  virtual ~SessionObserver() = default;
  // Submission number index (into the span given) was accepted with message_id.
  virtual void Accepted(std::size_t index, const std::string& message_id) = 0;
};

SessionResult SendToSmsc(const SessionSettings& settings, Secret& password,
                         std::span<const Submission> submissions, SessionObserver& observer);

}  // namespace smpp
