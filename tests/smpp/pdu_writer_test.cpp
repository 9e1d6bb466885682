// The PDUs the client sends, against SMPP 3.4's layout written out by hand here.
#include "smpp/pdu_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "smpp/smpp_limits.h"
#include "smpp/smpp_protocol.h"
#include "tests/smpp/pdu_bytes.h"

// libsmpp34's description of the last PDU it packed or unpacked, field by field.
extern "C" char smpp34_strerror[2048];

namespace smpp_test {
namespace {

using namespace std::string_literals;

// The header is 7 bytes and the user data 9, which is why the expected body gives sm_length as 7 +
// 9 = 16.
logo::ShortMessage OperatorLogoLike() {
  logo::ShortMessage message;
  message.header = {0x06, 0x05, 0x04, 0x15, 0x82, 0x00, 0x00};
  message.user_data = {0x09, 0xF1, 0x07, 0x00, 0x48, 0x0E, 0x01, 0xAA, 0x55};
  return message;
}

TEST(PduWriter, SubmitSmCarriesTheMessageAsEightBitDataWithTheUdhIndicator) {
  const smpp::SmppAddress source{5, 0, "Camp"};
  const smpp::SmppAddress destination{1, 1, "491701234567"};
  // Sequence number 9 must come back in the PDU's header.
  const std::optional<Bytes> pdu = smpp::SubmitSmPdu(9, source, destination, OperatorLogoLike());
  ASSERT_TRUE(pdu);
  const std::string body =
      "\0"s  // service_type
      "\x05\x00"s
      "Camp\0"s  // source TON, NPI, address
      "\x01\x01"s
      "491701234567\0"s    // destination TON, NPI, address
      "\x40\x00\x00"s      // esm_class, protocol_id, priority
      "\0\0"s              // schedule, validity
      "\x00\x00\xF5\x00"s  // registered_delivery ... default id
      "\x10"s              // sm_length: 16
      "\x06\x05\x04\x15\x82\x00\x00"s
      "\x09\xF1\x07\x00\x48\x0E\x01\xAA\x55"s;
  // Pdu computes its length field as 16 + the body size, so the writer's length field is checked
  // along with every byte.
  EXPECT_EQ(*pdu, Pdu(smpp::kSubmitSm, 0, 9, body));

  // SMPP's plain binary, and a message without a header, which needs no indicator.
  logo::ShortMessage plain = OperatorLogoLike();
  // The first PDU carried 0xF5 as its data_coding; this one asks for 0x04 instead.
  plain.data_coding = 0x04;
  plain.header.clear();
  const std::optional<Bytes> other = smpp::SubmitSmPdu(9, source, destination, plain);
  ASSERT_TRUE(other);
  // Header 16, service_type 1, source TON and NPI 2, "Camp" plus its NUL 5, destination TON and
  // NPI 2, twelve digits plus NUL 13: esm_class sits at byte 39.
  const std::size_t esm_class_at = 16 + 1 + 2 + 5 + 2 + 13;
  EXPECT_EQ((*other)[esm_class_at], 0x00);
  // Seven fields on from esm_class (protocol_id, priority, schedule, validity,
  // registered_delivery, replace_if_present) comes data_coding.
  EXPECT_EQ((*other)[esm_class_at + 7], 0x04);
}

TEST(PduWriter, BindTransmitterIsSmpp34AndLeavesNoCopyOfThePassword) {
  // Emptied first, so only this bind's packing can leave the password in the buffer.
  std::strcpy(smpp34_strerror, "");
  const std::optional<Bytes> pdu = smpp::BindTransmitterPdu(1, {"camp", "s3cr3t", "logo"});
  ASSERT_TRUE(pdu);
  EXPECT_EQ(*pdu, Pdu(smpp::kBindTransmitter, 0, 1,
                      "camp\0s3cr3t\0logo\0"s
                      "\x34\x00\x00\0"s));  // interface version, TON, NPI, address_range
  // The whole buffer is searched, not just up to its first NUL, so text left after a terminator is
  // caught too.
  EXPECT_EQ(std::string(smpp34_strerror, sizeof smpp34_strerror).find("s3cr3t"), std::string::npos);
}

TEST(PduWriter, RefusesFieldsLongerThanSmpp34Allows) {
  // Every field at exactly its limit is accepted, and one more character in any one of them is
  // refused.
  const std::string id(smpp::kMaxSystemIdLength, 'i');
  const std::string password(smpp::kMaxPasswordLength, 'p');
  const std::string type(smpp::kMaxSystemTypeLength, 't');
  EXPECT_TRUE(smpp::BindTransmitterPdu(1, {id, password, type}));
  EXPECT_FALSE(smpp::BindTransmitterPdu(1, {id + 'i', password, type}));
  EXPECT_FALSE(smpp::BindTransmitterPdu(1, {id, password + 'p', type}));
  EXPECT_FALSE(smpp::BindTransmitterPdu(1, {id, password, type + 't'}));

  const smpp::SmppAddress longest{1, 1, std::string(smpp::kMaxAddressLength, '1')};
  const smpp::SmppAddress too_long{1, 1, std::string(smpp::kMaxAddressLength + 1, '1')};
  EXPECT_TRUE(smpp::SubmitSmPdu(2, longest, longest, OperatorLogoLike()));
  EXPECT_FALSE(smpp::SubmitSmPdu(2, too_long, longest, OperatorLogoLike()));
  EXPECT_FALSE(smpp::SubmitSmPdu(2, longest, too_long, OperatorLogoLike()));
  logo::ShortMessage huge = OperatorLogoLike();
  // With the 7 header bytes on top, the message comes to the limit plus 7, which must be refused.
  huge.user_data.resize(smpp::kMaxShortMessageLength);
  EXPECT_FALSE(smpp::SubmitSmPdu(2, longest, longest, huge));
}

TEST(PduWriter, HeaderOnlyPdus) {
  EXPECT_EQ(smpp::HeaderOnlyPdu(smpp::kUnbind, 0, 12), Pdu(smpp::kUnbind, 0, 12));
  EXPECT_EQ(smpp::HeaderOnlyPdu(smpp::kEnquireLinkResp, 0, 77), Pdu(smpp::kEnquireLinkResp, 0, 77));
  EXPECT_EQ(smpp::HeaderOnlyPdu(smpp::kGenericNack, 3, 78), Pdu(smpp::kGenericNack, 3, 78));
}

}  // namespace
}  // namespace smpp_test
