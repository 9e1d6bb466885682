// SmscSocket: the TCP connection to an SMSC, non-blocking, every wait bounded by a deadline
// with poll. What went wrong is returned as a value with the system's reason; nothing here
// blocks past the deadline it is given, and a signal that interrupts a wait does not end it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "logo/posix_file.h"
#include "smpp/smsc_endpoint.h"

namespace smpp {

using Clock = std::chrono::steady_clock;

enum class IoStatus {
  kDone,      // all sent; or at least one byte received
  kTimedOut,  // the deadline came first
  kClosed,    // the other end closed the connection
  kFailed,    // a system call failed: the reason is in error
};

struct IoOutcome {
  IoStatus status = IoStatus::kDone;
  std::size_t count = 0;  // bytes received
  std::string error;      // the system's reason, for kFailed
};

class SmscSocket {
 public:
  SmscSocket() = default;

  // Resolves the endpoint's host and connects to each of its addresses in turn until one
  // answers, all before deadline. kFailed carries the reason (the resolver's or the system's,
  // of the last address tried).
  IoOutcome Connect(const SmscEndpoint& endpoint, Clock::time_point deadline);

  // Sends every byte before deadline.
  IoOutcome SendAll(std::span<const std::uint8_t> bytes, Clock::time_point deadline);

  // Waits until bytes arrive or deadline comes, and receives what is there into buffer.
  IoOutcome Receive(std::span<std::uint8_t> buffer, Clock::time_point deadline);

  void Close() { fd_.Close(); }

 private:
  logo::FileDescriptor fd_;
};

}  // namespace smpp
