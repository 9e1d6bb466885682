// SmscEndpoint: where an SMSC listens, as the user writes it: HOST or HOST:PORT, an IPv6
// address in brackets ([::1]:2775). The port is SMPP's own, 2775, unless given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace smpp {

inline constexpr std::uint16_t kSmppPort = 2775;

struct SmscEndpoint {
  std::string host;
  std::uint16_t port = kSmppPort;

  friend bool operator==(const SmscEndpoint&, const SmscEndpoint&) = default;
};

// Nothing for an empty host, a port that is not a number from 1 to 65535, or an unclosed
// bracket.
std::optional<SmscEndpoint> ParseSmscEndpoint(std::string_view text);

}  // namespace smpp
