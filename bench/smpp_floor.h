// The floor of sending: one short message to many numbers through an SMSC with libsmpp34 and
// one blocking socket, and nothing else. It packs the same PDUs the client sends (a
// bind_transmitter, a submit_sm per number, an unbind), keeps the same ten submits waiting for
// their answers, and reads each answer's header and body with plain reads: no poll, no
// timeouts, no checks beyond the length, no output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// The short message's bytes (header and user data), sent as 8-bit data of class 1 with the
// UDH indicator to each of numbers (international digits), on 127.0.0.1:port. False when the
// connection or a read failed.
bool SendThroughLibsmpp34(std::uint16_t port, const std::vector<std::uint8_t>& short_message,
                          const std::vector<std::string>& numbers);

}  // namespace bench
