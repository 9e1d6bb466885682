// PDUs written byte by byte for the SMPP tests, never by the client's own writer: a header of
// four big-endian numbers and a body.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace smpp_test {

using Bytes = std::vector<std::uint8_t>;

inline void AppendFixed32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A PDU whose length field says claimed_length.
inline Bytes PduClaiming(std::uint32_t claimed_length, std::uint32_t command_id,
                         std::uint32_t status, std::uint32_t sequence_number,
                         std::string_view body = {}) {
  Bytes bytes;
  AppendFixed32(bytes, claimed_length);
  AppendFixed32(bytes, command_id);
  AppendFixed32(bytes, status);
  AppendFixed32(bytes, sequence_number);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// A PDU whose length field is right.
inline Bytes Pdu(std::uint32_t command_id, std::uint32_t status, std::uint32_t sequence_number,
                 std::string_view body = {}) {
  return PduClaiming(static_cast<std::uint32_t>(16 + body.size()), command_id, status,
                     sequence_number, body);
}

}  // namespace smpp_test
