// Fuzzes the reader of what an SMSC sends: the first byte of each input is the size of the
// pieces the rest arrives in (as a connection hands it over), the rest is the stream.
//
// Besides crashes and sanitizer reports, it fails on a wrong reading: the pieces must give
// the same PDUs as the whole stream at once; each reply must be the PDU at its place in the
// stream (its length, command ID, status and sequence number, an ID without zeros of at most
// 64 characters); a length outside 16 to 64 KiB must end the reading there and then, and
// nothing may be read past the bytes given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "logo/byte_order.h"
#include "smpp/reply_reader.h"
#include "smpp/smpp_protocol.h"

namespace {

using smpp::ReadOutcome;
using smpp::ReadStatus;

struct Reading {
  std::vector<ReadOutcome> outcomes;  // every outcome but kNeedMore, up to the one that ends it
  std::size_t given = 0;              // the bytes handed to the reader
};

Reading ReadInPieces(std::span<const std::uint8_t> stream, std::size_t piece) {
  smpp::ReplyReader reader;
  Reading reading;
  while (reading.given < stream.size()) {
    const std::span<std::uint8_t> space = reader.FreeSpace();
    FUZZ_CHECK(!space.empty());
    const std::size_t count = std::min({piece, space.size(), stream.size() - reading.given});
    std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(reading.given), count, space.begin());
    reader.Received(count);
    reading.given += count;
    for (ReadOutcome outcome = reader.Next(); outcome.status != ReadStatus::kNeedMore;
         outcome = reader.Next()) {
      reading.outcomes.push_back(outcome);
      if (outcome.status != ReadStatus::kReply) {
        return reading;
      }
    }
  }
  return reading;
}

bool SameOutcome(const ReadOutcome& a, const ReadOutcome& b) {
  return a.status == b.status && a.claimed_length == b.claimed_length &&
         a.reply.command_id == b.reply.command_id &&
         a.reply.command_status == b.reply.command_status &&
         a.reply.sequence_number == b.reply.sequence_number && a.reply.id == b.reply.id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t piece = std::size_t{data[0]} + 1;
  const std::span<const std::uint8_t> stream(data + 1, size - 1);

  const Reading pieces = ReadInPieces(stream, piece);
  const Reading whole = ReadInPieces(stream, stream.size());
  FUZZ_CHECK(pieces.outcomes.size() == whole.outcomes.size());
  for (std::size_t k = 0; k < pieces.outcomes.size(); ++k) {
    FUZZ_CHECK(SameOutcome(pieces.outcomes[k], whole.outcomes[k]));
  }

  std::size_t at = 0;
  for (const ReadOutcome& outcome : whole.outcomes) {
    FUZZ_CHECK(at + 4 <= stream.size());
    const std::uint32_t length = logo::DecodeFixed32(stream.subspan(at).first<4>());
    FUZZ_CHECK(outcome.claimed_length == length);
    if (outcome.status == ReadStatus::kBadLength) {
      FUZZ_CHECK(length < smpp::kHeaderSize || length > smpp::kLargestPdu);
      break;
    }
    FUZZ_CHECK(length >= smpp::kHeaderSize && length <= smpp::kLargestPdu);
    FUZZ_CHECK(at + length <= stream.size());
    if (outcome.status == ReadStatus::kNotSmpp) {
      break;
    }
    const std::span<const std::uint8_t> pdu = stream.subspan(at, length);
    FUZZ_CHECK(outcome.reply.command_id == logo::DecodeFixed32(pdu.subspan<4, 4>()));
    FUZZ_CHECK(outcome.reply.command_status == logo::DecodeFixed32(pdu.subspan<8, 4>()));
    FUZZ_CHECK(outcome.reply.sequence_number == logo::DecodeFixed32(pdu.subspan<12, 4>()));
    FUZZ_CHECK(outcome.reply.id.size() <= 64);
    FUZZ_CHECK(outcome.reply.id.find('\0') == std::string::npos);
    // Only the two responses that carry an ID have one, and it is in the PDU's body.
    if (!outcome.reply.id.empty()) {
      FUZZ_CHECK(outcome.reply.command_id == smpp::kSubmitSmResp ||
                 outcome.reply.command_id == smpp::kBindTransmitterResp);
      const std::span<const std::uint8_t> body = pdu.subspan(smpp::kHeaderSize);
      const std::string start(body.begin(),
                              body.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(body.size(), outcome.reply.id.size())));
      FUZZ_CHECK(start == outcome.reply.id);
    }
    at += length;
  }
  return 0;
}
