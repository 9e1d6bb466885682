/*
 * Formats SMPP statuses and command IDs for messages. It asks libsmpp34 for the name and falls
 * back to the hexadecimal number when the library has none.
 */
#include "smpp/smpp_protocol.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "smpp/libsmpp34_api.h"

namespace smpp {
namespace {

std::string Hex32(std::uint32_t value) {
  std::array<char, 16> text{};
  // "0x%08X" gives 10 characters plus the terminator, well within the 16.
  std::snprintf(text.data(), text.size(), "0x%08X", value);
  return text.data();
}

// libsmpp34 writes the name into the buffer given, or nothing when it has none.
template <typename Namer>
std::string NameOrEmpty(Namer namer, std::uint32_t value) {
  std::array<char, 256> name{};
  namer(value, name.data());
  // strnlen caps the length at the buffer size, in case the namer leaves no terminating zero.
  return {name.data(), strnlen(name.data(), name.size())};
}

}  // namespace

std::string StatusName(std::uint32_t status) {
  std::string name = NameOrEmpty(str_command_status, status);
  return name.empty() ? "status " + Hex32(status) : name;
}

std::string StatusNameAndNumber(std::uint32_t status) {
  std::string name = NameOrEmpty(str_command_status, status);
  return name.empty() ? "status " + Hex32(status) : name + ", " + Hex32(status);
}

std::string CommandName(std::uint32_t command_id) {
  std::string name = NameOrEmpty(str_command_id, command_id);
  return name.empty() ? "command " + Hex32(command_id) : name;
}

}  // namespace smpp
