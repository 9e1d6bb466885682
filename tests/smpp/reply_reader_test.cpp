// The reply reader: what it makes of each kind of PDU, whole or in pieces, and how it ends on
// a PDU it cannot trust.
#include "smpp/reply_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "smpp/smpp_protocol.h"
#include "tests/smpp/pdu_bytes.h"

namespace smpp_test {
namespace {

using smpp::ReadOutcome;
using smpp::ReadStatus;
using smpp::ReplyReader;
using namespace std::string_literals;

// Hands bytes to reader in pieces of at most piece bytes, reading after each; every outcome
// that is not kNeedMore, in order, up to the first that ends the reading.
std::vector<ReadOutcome> ReadAll(const Bytes& bytes, std::size_t piece) {
  ReplyReader reader;
  std::vector<ReadOutcome> outcomes;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t count = std::min(piece, bytes.size() - at);
    const std::span<std::uint8_t> space = reader.FreeSpace();
    EXPECT_GE(space.size(), count);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, space.begin());
    reader.Received(count);
    for (ReadOutcome outcome = reader.Next(); outcome.status != ReadStatus::kNeedMore;
         outcome = reader.Next()) {
      outcomes.push_back(outcome);
      if (outcome.status != ReadStatus::kReply) {
        return outcomes;
      }
    }
  }
  return outcomes;
}

struct ReadCase {
  const char* what;
  Bytes bytes;
  ReadStatus status;
  std::uint32_t command_id;
  std::string id;
};

class ReadingOnePdu : public testing::TestWithParam<ReadCase> {};

// Each PDU read whole, and again one byte at a time: the same outcome either way.
TEST_P(ReadingOnePdu, GivesWhatThePduSays) {
  const ReadCase& c = GetParam();
  for (const std::size_t piece : {c.bytes.size(), std::size_t{1}}) {
    SCOPED_TRACE(piece);
    const std::vector<ReadOutcome> outcomes = ReadAll(c.bytes, piece);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, c.status);
    if (c.status == ReadStatus::kReply) {
      EXPECT_EQ(outcomes[0].reply.command_id, c.command_id);
      EXPECT_EQ(outcomes[0].reply.sequence_number, 7u);
      EXPECT_EQ(outcomes[0].reply.id, c.id);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadingOnePdu,
    testing::Values(
        ReadCase{"submit_sm_resp", Pdu(smpp::kSubmitSmResp, 0, 7, "msg-1\0"s), ReadStatus::kReply,
                 smpp::kSubmitSmResp, "msg-1"},
        // SMPP 3.4 leaves the body out of a refusal.
        ReadCase{"refusal without a body", Pdu(smpp::kSubmitSmResp, 0x0B, 7), ReadStatus::kReply,
                 smpp::kSubmitSmResp, ""},
        ReadCase{"refusal with an empty message_id", Pdu(smpp::kSubmitSmResp, 0x58, 7, "\0"s),
                 ReadStatus::kReply, smpp::kSubmitSmResp, ""},
        ReadCase{"bind_transmitter_resp", Pdu(smpp::kBindTransmitterResp, 0, 7, "smsc\0"s),
                 ReadStatus::kReply, smpp::kBindTransmitterResp, "smsc"},
        ReadCase{"bind_transmitter_resp with sc_interface_version",
                 Pdu(smpp::kBindTransmitterResp, 0, 7, "smsc\0\x02\x10\0\x01\x34"s),
                 ReadStatus::kReply, smpp::kBindTransmitterResp, "smsc"},
        ReadCase{"enquire_link", Pdu(smpp::kEnquireLink, 0, 7), ReadStatus::kReply,
                 smpp::kEnquireLink, ""},
        ReadCase{"generic_nack", Pdu(smpp::kGenericNack, 3, 7), ReadStatus::kReply,
                 smpp::kGenericNack, ""},
        // A command a transmitter does not take is handed on, for a generic_nack.
        ReadCase{"deliver_sm", Pdu(0x00000005, 0, 7, "anything at all"), ReadStatus::kReply,
                 0x00000005, ""},
        ReadCase{"message_id without its terminator", Pdu(smpp::kSubmitSmResp, 0, 7, "msg-1"),
                 ReadStatus::kNotSmpp, 0, ""},
        ReadCase{"message_id longer than SMPP allows",
                 Pdu(smpp::kSubmitSmResp, 0, 7, std::string(70, 'm') + '\0'), ReadStatus::kNotSmpp,
                 0, ""},
        ReadCase{"bytes after the message_id", Pdu(smpp::kSubmitSmResp, 0, 7, "msg\0xyz"s),
                 ReadStatus::kNotSmpp, 0, ""},
        ReadCase{"enquire_link with a body", Pdu(smpp::kEnquireLink, 0, 7, "x"),
                 ReadStatus::kNotSmpp, 0, ""},
        ReadCase{"bind_transmitter_resp cut in its parameters",
                 Pdu(smpp::kBindTransmitterResp, 0, 7, "smsc\0\x02"s), ReadStatus::kNotSmpp, 0,
                 ""}),
    [](const testing::TestParamInfo<ReadCase>& param) {
      std::string name = param.param.what;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

// A length outside 16 to 64 KiB ends the reading as soon as the four length bytes are in,
// without waiting for the bytes it claims, and for good.
TEST(ReplyReader, EndsAtOnceOnALengthNoReplyHas) {
  for (const std::uint32_t length : {0u, 15u, 65537u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(length);
    ReplyReader reader;
    Bytes claim;
    AppendFixed32(claim, length);
    std::copy(claim.begin(), claim.end(), reader.FreeSpace().begin());
    reader.Received(claim.size());
    const ReadOutcome outcome = reader.Next();
    EXPECT_EQ(outcome.status, ReadStatus::kBadLength);
    EXPECT_EQ(outcome.claimed_length, length);
    EXPECT_EQ(reader.Next().status, ReadStatus::kBadLength);
  }
  // The largest a reply may be is read.
  const std::vector<ReadOutcome> largest =
      ReadAll(Pdu(0x00000005, 0, 7, std::string(smpp::kLargestPdu - 16, 'x')), 4096);
  ASSERT_EQ(largest.size(), 1u);
  EXPECT_EQ(largest[0].status, ReadStatus::kReply);
}

// Many PDUs in one stream, cut anywhere, come out one by one in order; a malformed one ends
// the reading after those before it.
TEST(ReplyReader, ReadsAStreamOfPdusCutAnywhere) {
  Bytes stream;
  for (std::uint32_t k = 1; k <= 30; ++k) {
    const Bytes pdu = Pdu(smpp::kSubmitSmResp, 0, k, "m" + std::to_string(k) + '\0');
    stream.insert(stream.end(), pdu.begin(), pdu.end());
  }
  const Bytes bad = Pdu(smpp::kSubmitSmResp, 0, 31, "unterminated");
  stream.insert(stream.end(), bad.begin(), bad.end());
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{23}, stream.size()}) {
    SCOPED_TRACE(piece);
    const std::vector<ReadOutcome> outcomes = ReadAll(stream, piece);
    ASSERT_EQ(outcomes.size(), 31u);
    for (std::uint32_t k = 1; k <= 30; ++k) {
      EXPECT_EQ(outcomes[k - 1].reply.sequence_number, k);
      EXPECT_EQ(outcomes[k - 1].reply.id, "m" + std::to_string(k));
    }
    EXPECT_EQ(outcomes.back().status, ReadStatus::kNotSmpp);
  }
}

}  // namespace
}  // namespace smpp_test
