// The PDUs a transmitter sends, packed by libsmpp34: bind_transmitter, submit_sm, unbind, and
// the answers it owes the SMSC (enquire_link_resp, generic_nack). Each is the whole PDU, its
// header first, ready for the socket; nothing when a field does not fit SMPP 3.4's length for
// it (smpp_limits.h).
//
// A submit_sm carries one short message as 8-bit data: the user data header and the user data
// in short_message, esm_class 0x40 (the UDH indicator) when there is a header, and the data
// coding the message names. No delivery receipt is asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "logo/short_message.h"
#include "smpp/smpp_address.h"

namespace smpp {

inline constexpr std::uint8_t kUdhIndicator = 0x40;

struct BindFields {
  std::string_view system_id;
  std::string_view password;
  std::string_view system_type;
};

// The PDU holds the password: the caller clears it (ClearMemory, secret.h) once it is sent.
// Every other copy libsmpp34 made while packing is cleared here.
std::optional<std::vector<std::uint8_t>> BindTransmitterPdu(std::uint32_t sequence_number,
                                                            const BindFields& fields);

std::optional<std::vector<std::uint8_t>> SubmitSmPdu(std::uint32_t sequence_number,
                                                     const SmppAddress& source,
                                                     const SmppAddress& destination,
                                                     const logo::ShortMessage& message);

// A PDU of a header alone: unbind, enquire_link_resp, generic_nack.
std::vector<std::uint8_t> HeaderOnlyPdu(std::uint32_t command_id, std::uint32_t command_status,
                                        std::uint32_t sequence_number);

}  // namespace smpp
