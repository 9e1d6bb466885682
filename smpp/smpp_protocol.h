// The numbers of SMPP 3.4 that a transmitter's session reasons about: the command IDs it sends
// and receives, the command statuses it acts on, and the names of both for messages. The PDUs
// themselves are packed and unpacked by libsmpp34 (pdu_writer.h, reply_reader.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace smpp {

inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::uint8_t kInterfaceVersion = 0x34;
// The bit that marks a response; requests have it clear.
inline constexpr std::uint32_t kResponseBit = 0x80000000;

inline constexpr std::uint32_t kGenericNack = 0x80000000;
inline constexpr std::uint32_t kBindTransmitter = 0x00000002;
inline constexpr std::uint32_t kBindTransmitterResp = 0x80000002;
inline constexpr std::uint32_t kSubmitSm = 0x00000004;
inline constexpr std::uint32_t kSubmitSmResp = 0x80000004;
inline constexpr std::uint32_t kUnbind = 0x00000006;
inline constexpr std::uint32_t kUnbindResp = 0x80000006;
inline constexpr std::uint32_t kEnquireLink = 0x00000015;
inline constexpr std::uint32_t kEnquireLinkResp = 0x80000015;

inline constexpr std::uint32_t kStatusOk = 0x00000000;
inline constexpr std::uint32_t kStatusInvalidMessageLength = 0x00000001;
inline constexpr std::uint32_t kStatusInvalidCommandLength = 0x00000002;
inline constexpr std::uint32_t kStatusInvalidCommandId = 0x00000003;
inline constexpr std::uint32_t kStatusSystemError = 0x00000008;
inline constexpr std::uint32_t kStatusInvalidSourceAddress = 0x0000000A;
inline constexpr std::uint32_t kStatusInvalidDestination = 0x0000000B;
inline constexpr std::uint32_t kStatusBindFailed = 0x0000000D;
inline constexpr std::uint32_t kStatusInvalidPassword = 0x0000000E;
inline constexpr std::uint32_t kStatusInvalidSystemId = 0x0000000F;
inline constexpr std::uint32_t kStatusMessageQueueFull = 0x00000014;
inline constexpr std::uint32_t kStatusInvalidEsmClass = 0x00000043;
inline constexpr std::uint32_t kStatusSubmitFailed = 0x00000045;
inline constexpr std::uint32_t kStatusThrottled = 0x00000058;

// The status's name in SMPP 3.4 ("ESME_RINVDSTADR"), as libsmpp34 knows it; for a number it
// has no name for (reserved, or an SMSC's own), "status 0x00000400".
std::string StatusName(std::uint32_t status);
// "ESME_RINVDSTADR, 0x0000000B": the name and the number, as messages give them.
std::string StatusNameAndNumber(std::uint32_t status);
// The command's name ("SUBMIT_SM_RESP"), or "command 0x00012345".
std::string CommandName(std::uint32_t command_id);

}  // namespace smpp
