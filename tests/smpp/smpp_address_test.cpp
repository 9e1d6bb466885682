// Numbers, senders and SMSC endpoints as the user writes them.
#include "smpp/smpp_address.h"

#include <gtest/gtest.h>

#include "smpp/smpp_protocol.h"
#include "smpp/smsc_endpoint.h"

namespace smpp_test {
namespace {

using smpp::SmppAddress;

TEST(SmppAddress, PhoneNumbersAndSenders) {
  // A leading "+" gives TON 1 and is left out of the digits; without it TON is 0; NPI is 1 either
  // way.
  EXPECT_EQ(smpp::PhoneNumberAddress("+491701234567"), (SmppAddress{1, 1, "491701234567"}));
  EXPECT_EQ(smpp::PhoneNumberAddress("01701234567"), (SmppAddress{0, 1, "01701234567"}));
  for (const char* refused : {"", "+", "++49", "49 170", "49-170", "4917a", "+49+1"}) {
    EXPECT_FALSE(smpp::PhoneNumberAddress(refused)) << refused;
  }
  EXPECT_EQ(smpp::SenderAddress("+4930123"), (SmppAddress{1, 1, "4930123"}));
  EXPECT_EQ(smpp::SenderAddress("1234"), (SmppAddress{0, 1, "1234"}));
  // A sender that is not a number becomes an alphanumeric address, TON 5 and NPI 0, spaces kept.
  EXPECT_EQ(smpp::SenderAddress("Camp Net"), (SmppAddress{5, 0, "Camp Net"}));
  // A space inside digits is refused although "Camp Net" keeps its space, and non-ASCII bytes and
  // tabs are refused in any sender.
  for (const char* refused : {"", "+-", "\xC3\xA9t\xC3\xA9", "tab\there", "12 34"}) {
    EXPECT_FALSE(smpp::SenderAddress(refused)) << refused;
  }
}

TEST(SmscEndpoint, HostAndPort) {
  using smpp::SmscEndpoint;
  // Without a port the default 2775 is used.
  EXPECT_EQ(smpp::ParseSmscEndpoint("smsc.camp"), (SmscEndpoint{"smsc.camp", 2775}));
  EXPECT_EQ(smpp::ParseSmscEndpoint("127.0.0.1:2776"), (SmscEndpoint{"127.0.0.1", 2776}));
  EXPECT_EQ(smpp::ParseSmscEndpoint("[::1]:2776"), (SmscEndpoint{"::1", 2776}));
  EXPECT_EQ(smpp::ParseSmscEndpoint("[::1]"), (SmscEndpoint{"::1", 2775}));
  // An unbracketed "::1" is taken whole as the host rather than split at a colon.
  EXPECT_EQ(smpp::ParseSmscEndpoint("::1"), (SmscEndpoint{"::1", 2775}));
  for (const char* refused : {"", ":2775", "host:", "host:0", "host:65536", "host:27x5", "host:-1",
                              "[::1", "[::1]2775", "[]:2775"}) {
    EXPECT_FALSE(smpp::ParseSmscEndpoint(refused)) << refused;
  }
}

TEST(SmppProtocol, NamesOfStatuses) {
  EXPECT_EQ(smpp::StatusNameAndNumber(0x0B), "ESME_RINVDSTADR, 0x0000000B");
  EXPECT_EQ(smpp::StatusNameAndNumber(0x58), "ESME_RTHROTTLED, 0x00000058");
  // A status without a known name is given by number alone.
  EXPECT_EQ(smpp::StatusNameAndNumber(0x400), "status 0x00000400");
}

}  // namespace
}  // namespace smpp_test
