/*
 * Sends one short message to many numbers with libsmpp34's packer over a blocking TCP socket to
 * the loopback address, as a bind, then the submits, then an unbind. WriteAll and ReadAll loop
 * over partial writes and reads. ReadPdu uses the length in a PDU's first four bytes to read the
 * rest and takes the command ID from the next four. PackAndWrite packs into a stack buffer and
 * writes the result. Only whether each answer could be read affects the result; the command IDs
 * read are not compared.
 */
#include "bench/smpp_floor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

extern "C" {
#include <smpp34.h>
#include <smpp34_structs.h>
}

namespace bench {
namespace {

bool WriteAll(int fd, const std::uint8_t* bytes, int size) {
  // A write that returns zero or an error ends the loop with false.
  while (size > 0) {
    const ssize_t written = write(fd, bytes, static_cast<std::size_t>(size));
    if (written <= 0) {
      return false;
    }
    bytes += written;
    size -= static_cast<int>(written);
  }
  return true;
}

bool ReadAll(int fd, std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    if (got <= 0) {
      return false;
    }
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Reads one PDU whole and gives its command ID.
bool ReadPdu(int fd, std::uint32_t& command_id) {
  std::array<std::uint8_t, 65536> pdu{};
  if (!ReadAll(fd, pdu.data(), 16)) {
    return false;
  }
  // The length is big-endian and counts the header: 00 00 00 15 means 21 bytes, so five more are
  // read. A length below 16 or above the buffer is refused.
  const std::uint32_t length = ntohl(*reinterpret_cast<const std::uint32_t*>(pdu.data()));
  if (length < 16 || length > pdu.size() || !ReadAll(fd, pdu.data() + 16, length - 16)) {
    return false;
  }
  command_id = ntohl(*reinterpret_cast<const std::uint32_t*>(pdu.data() + 4));
  return true;
}

template <typename Pdu>
bool PackAndWrite(int fd, std::uint32_t command_id, Pdu& pdu) {
  std::array<std::uint8_t, 1024> buffer{};
  int length = 0;
  // smpp34_pack returns 0 on success and sets length to the packed size.
  return smpp34_pack(command_id, buffer.data(), static_cast<int>(buffer.size()), &length, &pdu) ==
             0 &&
         WriteAll(fd, buffer.data(), length);
}

}  // namespace

bool SendThroughLibsmpp34(std::uint16_t port, const std::vector<std::uint8_t>& short_message,
                          const std::vector<std::string>& numbers) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // ok carries the first failure forward; each later step is guarded by it, so nothing more is
  // sent after a failure, though the socket is still closed.
  bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  std::uint32_t sequence_number = 1;
  std::uint32_t answer = 0;

  bind_transmitter_t bind;
  std::memset(&bind, 0, sizeof bind);
  bind.command_id = BIND_TRANSMITTER;
  bind.sequence_number = sequence_number++;
  bind.interface_version = SMPP_VERSION;
  std::strcpy(reinterpret_cast<char*>(bind.system_id), "camp");
  std::strcpy(reinterpret_cast<char*>(bind.password), "s3cr3t");
  ok = ok && PackAndWrite(fd, BIND_TRANSMITTER, bind) && ReadPdu(fd, answer);

  // waiting counts submits whose answers are unread. Once it reaches ten, one answer is read after
  // each submit, so at most ten stay outstanding: with 25 numbers, nine are left when the loop
  // ends.
  std::size_t waiting = 0;
  for (std::size_t k = 0; ok && k < numbers.size(); ++k) {
    submit_sm_t submit;
    std::memset(&submit, 0, sizeof submit);
    submit.command_id = SUBMIT_SM;
    submit.sequence_number = sequence_number++;
    submit.dest_addr_ton = TON_International;
    submit.dest_addr_npi = NPI_ISDN_E163_E164;
    std::strncpy(reinterpret_cast<char*>(submit.destination_addr), numbers[k].c_str(), 20);
    submit.esm_class = SMPP34_UDHI_IND;
    submit.data_coding = 0xF5;
    submit.sm_length = static_cast<std::uint8_t>(short_message.size());
    std::copy(short_message.begin(), short_message.end(), submit.short_message);
    ok = PackAndWrite(fd, SUBMIT_SM, submit);
    if (++waiting == 10) {
      ok = ok && ReadPdu(fd, answer);
      --waiting;
    }
  }
  // Reads the answers still outstanding before the unbind.
  for (; ok && waiting > 0; --waiting) {
    ok = ReadPdu(fd, answer);
  }

  unbind_t unbind;
  std::memset(&unbind, 0, sizeof unbind);
  unbind.command_id = UNBIND;
  unbind.sequence_number = sequence_number++;
  // The unbind's answer is read before closing, so the SMSC sees a complete session.
  ok = ok && PackAndWrite(fd, UNBIND, unbind) && ReadPdu(fd, answer);
  close(fd);
  return ok;
}

}  // namespace bench
