// ReplyReader: the PDUs an SMSC sends to a transmitter, cut from the bytes of the connection
// and unpacked with libsmpp34, one at a time, with nothing trusted that the SMSC says.
//
// The reader keeps one buffer of kLargestPdu bytes, set aside when it is made. A PDU's length
// is looked at as soon as its first four bytes are in: one below the 16 bytes of a header or
// above kLargestPdu (no PDU a transmitter receives comes near 64 KiB) ends the reading at
// once, so that an SMSC that claims 4 GB costs nothing. A PDU that libsmpp34 cannot unpack as
// the command it names (a bind_transmitter_resp, a submit_sm_resp, or one of the PDUs that are
// a header alone) ends it too. Any other command ID is handed on as a reply with no body
// looked at: the session answers it with a generic_nack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace smpp {

inline constexpr std::size_t kLargestPdu = 64 * 1024;

struct Reply {
  std::uint32_t command_id = 0;
  std::uint32_t command_status = 0;
  std::uint32_t sequence_number = 0;
  // The message_id of a submit_sm_resp, the system_id of a bind_transmitter_resp; empty for
  // every other PDU and when the SMSC sent no body.
  std::string id;
};

enum class ReadStatus {
  kNeedMore,   // no whole PDU yet: receive more into FreeSpace()
  kReply,      // reply holds the next PDU
  kBadLength,  // the next PDU claims claimed_length bytes, outside 16 to kLargestPdu
  kNotSmpp,    // the next PDU is not the command it names
};

struct ReadOutcome {
  ReadStatus status = ReadStatus::kNeedMore;
  Reply reply;
  std::uint32_t claimed_length = 0;
};

class ReplyReader {
 public:
  ReplyReader();

  // Where the next bytes received go: never empty while the reading has not ended.
  std::span<std::uint8_t> FreeSpace();
  // count bytes were written at the start of FreeSpace().
  void Received(std::size_t count);
  // The next whole PDU, or why there is none. Once it has said kBadLength or kNotSmpp it says
  // so again: the rest of the connection cannot be trusted.
  ReadOutcome Next();

 private:
  std::vector<std::uint8_t> buffer_;
  std::size_t start_ = 0;  // the first byte not yet read
  std::size_t end_ = 0;    // one past the last byte received
  ReadOutcome ended_;
};

}  // namespace smpp
