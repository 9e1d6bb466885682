#include "smpp/pdu_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "smpp/libsmpp34_api.h"
#include "smpp/secret.h"
#include "smpp/smpp_limits.h"
#include "smpp/smpp_protocol.h"

namespace smpp {
namespace {

// Copies text into a C-octet string field of libsmpp34's structures; false when it does not
// fit with its terminating zero.
template <std::size_t size>
bool SetField(std::uint8_t (&field)[size], std::string_view text) {
  if (text.size() >= size || text.find('\0') != std::string_view::npos) {
    return false;
  }
  std::copy(text.begin(), text.end(), field);
  field[text.size()] = 0;
  return true;
}

// Packs the PDU libsmpp34 keeps in pdu; nothing when it refuses.
template <typename Pdu>
std::optional<std::vector<std::uint8_t>> Pack(std::uint32_t command_id, Pdu& pdu) {
  std::array<std::uint8_t, 1024> buffer{};
  int length = 0;
  const int result =
      smpp34_pack(command_id, buffer.data(), static_cast<int>(buffer.size()), &length, &pdu);
  std::optional<std::vector<std::uint8_t>> packed;
  if (result == 0 && length >= static_cast<int>(kHeaderSize)) {
    packed.emplace(buffer.begin(), buffer.begin() + length);
  }
  ClearMemory(buffer.data(), buffer.size());
  return packed;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> BindTransmitterPdu(std::uint32_t sequence_number,
                                                            const BindFields& fields) {
  if (fields.system_id.size() > kMaxSystemIdLength || fields.password.size() > kMaxPasswordLength ||
      fields.system_type.size() > kMaxSystemTypeLength) {
    return std::nullopt;
  }
  bind_transmitter_t pdu;
  std::memset(&pdu, 0, sizeof pdu);
  pdu.command_id = kBindTransmitter;
  pdu.sequence_number = sequence_number;
  pdu.interface_version = kInterfaceVersion;
  std::optional<std::vector<std::uint8_t>> packed;
  if (SetField(pdu.system_id, fields.system_id) && SetField(pdu.password, fields.password) &&
      SetField(pdu.system_type, fields.system_type)) {
    packed = Pack(kBindTransmitter, pdu);
  }
  // libsmpp34 describes every field it packs, the password too, in a buffer of its own.
  ClearMemory(&pdu, sizeof pdu);
  ClearMemory(smpp34_strerror, sizeof smpp34_strerror);
  return packed;
}

std::optional<std::vector<std::uint8_t>> SubmitSmPdu(std::uint32_t sequence_number,
                                                     const SmppAddress& source,
                                                     const SmppAddress& destination,
                                                     const logo::ShortMessage& message) {
  const std::size_t length = message.header.size() + message.user_data.size();
  if (length > kMaxShortMessageLength || source.address.size() > kMaxAddressLength ||
      destination.address.size() > kMaxAddressLength) {
    return std::nullopt;
  }
  submit_sm_t pdu;
  std::memset(&pdu, 0, sizeof pdu);
  pdu.command_id = kSubmitSm;
  pdu.sequence_number = sequence_number;
  pdu.source_addr_ton = source.ton;
  pdu.source_addr_npi = source.npi;
  pdu.dest_addr_ton = destination.ton;
  pdu.dest_addr_npi = destination.npi;
  pdu.esm_class = message.header.empty() ? 0 : kUdhIndicator;
  pdu.data_coding = message.data_coding;
  pdu.sm_length = static_cast<std::uint8_t>(length);
  std::copy(message.header.begin(), message.header.end(), pdu.short_message);
  std::copy(message.user_data.begin(), message.user_data.end(),
            pdu.short_message + message.header.size());
  if (!SetField(pdu.source_addr, source.address) ||
      !SetField(pdu.destination_addr, destination.address)) {
    return std::nullopt;
  }
  return Pack(kSubmitSm, pdu);
}

std::vector<std::uint8_t> HeaderOnlyPdu(std::uint32_t command_id, std::uint32_t command_status,
                                        std::uint32_t sequence_number) {
  // generic_nack, unbind and enquire_link_resp have the same layout in libsmpp34: a header.
  generic_nack_t pdu;
  std::memset(&pdu, 0, sizeof pdu);
  pdu.command_id = command_id;
  pdu.command_status = command_status;
  pdu.sequence_number = sequence_number;
  // libsmpp34 refuses no header; an empty result would be a fault of its own.
  return Pack(command_id, pdu).value_or(std::vector<std::uint8_t>{});
}

}  // namespace smpp
