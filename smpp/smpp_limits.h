// The lengths SMPP 3.4 gives the fields a transmitter fills in, as characters without the
// terminating zero: an SMSC may refuse anything longer, so they are checked before connecting.
#pragma once

#include <cstddef>

namespace smpp {

inline constexpr std::size_t kMaxSystemIdLength = 15;
inline constexpr std::size_t kMaxPasswordLength = 8;
inline constexpr std::size_t kMaxSystemTypeLength = 12;
inline constexpr std::size_t kMaxAddressLength = 20;
// The short_message field of a submit_sm: its length is one byte, and libsmpp34 keeps 254.
inline constexpr std::size_t kMaxShortMessageLength = 254;

}  // namespace smpp
