/*
 * Wraps a non-blocking TCP socket for the session. Connect resolves the host and tries each
 * address in turn. SendAll and Receive retry on EINTR and wait with poll on EAGAIN, and every wait
 * is bounded by the caller's deadline. WaitFor recomputes the poll timeout each round, so an
 * interrupted wait resumes with only the time left. A reset or broken pipe is reported as the peer
 * closing.
 */
#include "smpp/smsc_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace smpp {
namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

// Waits for events on fd until deadline: the events that came, 0 when the deadline came, -1
// with errno set on a failure.
int WaitFor(int fd, short events, Clock::time_point deadline) {
  while (true) {
    // The wait is rounded up, so a deadline 0.4 ms away still waits 1 ms instead of spinning with
    // a zero timeout. A past deadline clamps to 0, and the 2^30 ms cap keeps the value within int.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const int timeout = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        left.count(), 0, std::chrono::milliseconds::rep{1} << 30));
    pollfd watched{fd, events, 0};
    const int ready = poll(&watched, 1, timeout);
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      return ready;
    }
    // revents may hold POLLERR or POLLHUP instead of the events asked for. Callers then retry the
    // call or read SO_ERROR, which reports the error itself.
    return watched.revents;
  }
}

struct AddressListDeleter {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

IoOutcome SmscSocket::Connect(const SmscEndpoint& endpoint, Clock::time_point deadline) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV applies because the port is always passed as digits. AI_ADDRCONFIG skips
  // address families the host has no address for.
  hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(endpoint.port);
  const int resolved = getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found);
  if (resolved != 0) {
    return {IoStatus::kFailed, 0,
            resolved == EAI_SYSTEM ? SystemReason(errno) : gai_strerror(resolved)};
  }
  const std::unique_ptr<addrinfo, AddressListDeleter> addresses(found);
  // When every address fails, the last one's reason is returned; this starting value is what an
  // empty result list gives.
  IoOutcome last{IoStatus::kFailed, 0, SystemReason(EADDRNOTAVAIL)};
  for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
    logo::FileDescriptor fd(socket(address->ai_family,
                                   address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                   address->ai_protocol));
    if (!fd.IsOpen()) {
      last = {IoStatus::kFailed, 0, SystemReason(errno)};
      continue;
    }
    if (connect(fd.Get(), address->ai_addr, address->ai_addrlen) != 0) {
      // A non-blocking connect normally returns EINPROGRESS. Completion then shows as writability,
      // and its result is read from SO_ERROR.
      if (errno != EINPROGRESS) {
        last = {IoStatus::kFailed, 0, SystemReason(errno)};
        continue;
      }
      const int ready = WaitFor(fd.Get(), POLLOUT, deadline);
      if (ready == 0) {
        // A timeout ends the whole attempt instead of trying the next address, since all addresses
        // share one deadline.
        return {IoStatus::kTimedOut, 0, {}};
      }
      int error = 0;
      socklen_t size = sizeof error;
      if (ready < 0) {
        error = errno;
      } else if (getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
      }
      if (error != 0) {
        last = {IoStatus::kFailed, 0, SystemReason(error)};
        continue;
      }
    }
    // Each PDU is sent whole in one call: waiting to fill a packet would only hold a submit
    // back while the SMSC waits for it.
    const int on = 1;
    setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fd_ = std::move(fd);
    return {};
  }
  return last;
}

IoOutcome SmscSocket::SendAll(std::span<const std::uint8_t> bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a closed peer give EPIPE instead of raising SIGPIPE.
    const ssize_t sent = send(fd_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) {
      continue;
    }
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int ready = WaitFor(fd_.Get(), POLLOUT, deadline);
      if (ready == 0) {
        return {IoStatus::kTimedOut, 0, {}};
      }
      if (ready < 0) {
        return {IoStatus::kFailed, 0, SystemReason(errno)};
      }
      continue;
    }
    if (sent < 0 && (errno == EPIPE || errno == ECONNRESET)) {
      return {IoStatus::kClosed, 0, {}};
    }
    // A send that returns zero without an error is reported as EIO.
    return {IoStatus::kFailed, 0, SystemReason(sent < 0 ? errno : EIO)};
  }
  return {};
}

IoOutcome SmscSocket::Receive(std::span<std::uint8_t> buffer, Clock::time_point deadline) {
  while (true) {
    const ssize_t received = recv(fd_.Get(), buffer.data(), buffer.size(), 0);
    if (received > 0) {
      return {IoStatus::kDone, static_cast<std::size_t>(received), {}};
    }
    // A zero-byte read means the SMSC closed its end of the connection.
    if (received == 0) {
      return {IoStatus::kClosed, 0, {}};
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno == ECONNRESET) {
      return {IoStatus::kClosed, 0, {}};
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      return {IoStatus::kFailed, 0, SystemReason(errno)};
    }
    const int ready = WaitFor(fd_.Get(), POLLIN, deadline);
    if (ready == 0) {
      return {IoStatus::kTimedOut, 0, {}};
    }
    if (ready < 0) {
      return {IoStatus::kFailed, 0, SystemReason(errno)};
    }
  }
}

}  // namespace smpp
