/*
 * Splits a user-written SMSC endpoint into host and port. It handles a bracketed IPv6 address and
 * a bare IPv6 address without a port, and parses the port strictly as a decimal from 1 to 65535.
 */
#include "smpp/smsc_endpoint.h"

#include <charconv>

namespace smpp {
namespace {

std::optional<std::uint16_t> ParsePort(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit, so the end check rejects "27x5". "70000" still fits
  // in unsigned and is caught only by the range check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 ||
      value > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<SmscEndpoint> ParseSmscEndpoint(std::string_view text) {
  std::string_view host = text;
  std::string_view port;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    // For "[::1]:2775" close is 4, so host is "::1" and rest is ":2775". "[::1]" alone leaves port
    // empty and the default port stays.
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (!rest.starts_with(':')) {
        return std::nullopt;
      }
      port = rest.substr(1);
      if (port.empty()) {
        return std::nullopt;
      }
    }
  } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    // More than one colon without brackets is an IPv6 address with no port.
    if (text.find(':') == colon) {
      host = text.substr(0, colon);
      port = text.substr(colon + 1);
      if (port.empty()) {
        return std::nullopt;
      }
    }
  }
  if (host.empty()) {
    return std::nullopt;
  }
  SmscEndpoint endpoint{std::string(host), kSmppPort};
  if (!port.empty()) {
    const std::optional<std::uint16_t> number = ParsePort(port);
    if (!number) {
      return std::nullopt;
    }
    endpoint.port = *number;
  }
  return endpoint;
}

}  // namespace smpp
