#include "smpp/reply_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "logo/byte_order.h"
#include "smpp/libsmpp34_api.h"
#include "smpp/smpp_protocol.h"

namespace smpp {
namespace {

// The text of a C-octet field that libsmpp34 unpacked: up to its terminator, and never past
// the field.
template <std::size_t size>
std::string TextOf(const std::uint8_t (&field)[size]) {
  const auto* begin = reinterpret_cast<const char*>(field);
  return {begin, strnlen(begin, size)};
}

// Unpacks pdu_bytes as command_id into a zeroed Pdu with libsmpp34; false when it refuses.
template <typename Pdu>
bool Unpack(std::uint32_t command_id, std::span<const std::uint8_t> pdu_bytes, Pdu& pdu) {
  std::memset(&pdu, 0, sizeof pdu);
  return smpp34_unpack(command_id, &pdu, pdu_bytes.data(), static_cast<int>(pdu_bytes.size())) == 0;
}

// A bind_transmitter_resp (its header and system_id) without the optional parameters after
// them, with its length set to match; nothing when the system_id has no terminator within
// SMPP's 16 bytes, or the parameters are not a whole list (each a tag, a length and that many
// bytes).
std::optional<std::vector<std::uint8_t>> WithoutOptionalParameters(
    std::span<const std::uint8_t> pdu_bytes) {
  const std::span<const std::uint8_t> body = pdu_bytes.subspan(kHeaderSize);
  const auto terminator = std::find(
      body.begin(), body.begin() + std::min<std::ptrdiff_t>(16, std::ssize(body)), std::uint8_t{0});
  if (terminator == body.end() || terminator - body.begin() >= 16) {
    return std::nullopt;
  }
  const std::size_t mandatory_size =
      kHeaderSize + static_cast<std::size_t>(terminator - body.begin()) + 1;
  std::span<const std::uint8_t> parameters = pdu_bytes.subspan(mandatory_size);
  while (!parameters.empty()) {
    if (parameters.size() < 4) {
      return std::nullopt;
    }
    const std::size_t length = logo::DecodeFixed16(parameters.subspan<2, 2>());
    if (parameters.size() - 4 < length) {
      return std::nullopt;
    }
    parameters = parameters.subspan(4 + length);
  }
  std::vector<std::uint8_t> mandatory(
      pdu_bytes.begin(), pdu_bytes.begin() + static_cast<std::ptrdiff_t>(mandatory_size));
  logo::EncodeFixed32(std::span(mandatory).first<4>(), static_cast<std::uint32_t>(mandatory_size));
  return mandatory;
}

bool IsHeaderOnly(std::uint32_t command_id) {
  switch (command_id) {
    case kGenericNack:
    case kUnbind:
    case kUnbindResp:
    case kEnquireLink:
    case kEnquireLinkResp:
      return true;
    default:
      return false;
  }
}

// Fills reply from the whole PDU pdu_bytes; false when it is not what its command ID says.
bool ReadPdu(std::span<const std::uint8_t> pdu_bytes, Reply& reply) {
  reply.command_id = logo::DecodeFixed32(pdu_bytes.subspan<4, 4>());
  reply.command_status = logo::DecodeFixed32(pdu_bytes.subspan<8, 4>());
  reply.sequence_number = logo::DecodeFixed32(pdu_bytes.subspan<12, 4>());
  // SMPP 3.4 leaves a response's body out when its status is not 0.
  const bool refused_without_body =
      pdu_bytes.size() == kHeaderSize && reply.command_status != kStatusOk;
  if (reply.command_id == kBindTransmitterResp) {
    if (refused_without_body) {
      return true;
    }
    // libsmpp34 allocates a kilobyte for each optional parameter, and on a malformed one
    // loses what it allocated: the parameters (none of which is used) are checked here, and
    // libsmpp34 unpacks the PDU without them.
    const std::optional<std::vector<std::uint8_t>> mandatory = WithoutOptionalParameters(pdu_bytes);
    if (!mandatory) {
      return false;
    }
    bind_transmitter_resp_t pdu;
    if (!Unpack(reply.command_id, *mandatory, pdu)) {
      return false;
    }
    reply.id = TextOf(pdu.system_id);
    return true;
  }
  if (reply.command_id == kSubmitSmResp) {
    if (refused_without_body) {
      return true;
    }
    // libsmpp34 reads no message_id from a refusal, which SMSCs send all the same (an empty
    // one, mostly): a refusal's body is unpacked as an acceptance's would be.
    std::vector<std::uint8_t> accepted(pdu_bytes.begin(), pdu_bytes.end());
    std::fill_n(accepted.begin() + 8, 4, std::uint8_t{0});
    submit_sm_resp_t pdu;
    if (!Unpack(reply.command_id, accepted, pdu)) {
      return false;
    }
    reply.id = TextOf(pdu.message_id);
    return true;
  }
  if (IsHeaderOnly(reply.command_id)) {
    generic_nack_t pdu;
    return Unpack(reply.command_id, pdu_bytes, pdu);
  }
  return true;
}

}  // namespace

ReplyReader::ReplyReader() : buffer_(kLargestPdu) {}

std::span<std::uint8_t> ReplyReader::FreeSpace() {
  if (start_ > 0) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(start_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= start_;
    start_ = 0;
  }
  return std::span(buffer_).subspan(end_);
}

void ReplyReader::Received(std::size_t count) {
  end_ = std::min(end_ + count, buffer_.size());
}

ReadOutcome ReplyReader::Next() {
  if (ended_.status != ReadStatus::kNeedMore) {
    return ended_;
  }
  const std::span<const std::uint8_t> waiting =
      std::span<const std::uint8_t>(buffer_).subspan(start_, end_ - start_);
  if (waiting.size() < 4) {
    return {};
  }
  const std::uint32_t length = logo::DecodeFixed32(waiting.first<4>());
  if (length < kHeaderSize || length > kLargestPdu) {
    ended_ = {ReadStatus::kBadLength, {}, length};
    return ended_;
  }
  if (waiting.size() < length) {
    return {};
  }
  ReadOutcome outcome{ReadStatus::kReply, {}, length};
  if (!ReadPdu(waiting.first(length), outcome.reply)) {
    ended_ = {ReadStatus::kNotSmpp, {}, length};
    return ended_;
  }
  start_ += length;
  return outcome;
}

}  // namespace smpp
