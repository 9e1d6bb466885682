// LogoRecord: one named picture, and its 158-byte stored form.
//
// The stored form is the record as the handheld keeps it and the backup database carries
// it: a 32-byte name field (zero-terminated text, zero-filled after the terminator) directly
// followed by the 126 picture bytes. Every record is made that way, from a name or from a
// stored form read from a database: the name is kept up to and including its terminator and
// the rest of the field is zero, so bytes another program left after a terminator are not
// kept. A field with no terminator keeps all 32 bytes as the name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "logo/logo_bitmap.h"

namespace logo {

inline constexpr std::size_t kNameFieldBytes = 32;
inline constexpr std::size_t kMaxNameLength = kNameFieldBytes - 1;            // 31 characters
inline constexpr std::size_t kRecordBytes = kNameFieldBytes + kPictureBytes;  // 158

struct LogoRecord {
  std::array<std::uint8_t, kNameFieldBytes> name_field{};
  LogoBitmap picture;

  // A record named by text: at most 31 characters are kept, then the terminator and zeros.
  static LogoRecord FromName(std::string_view name, const LogoBitmap& picture);
  // A record from its stored form: the 126 picture bytes verbatim, the name field up to and
  // including its terminator, zeros after it.
  static LogoRecord FromStoredForm(std::span<const std::uint8_t, kRecordBytes> stored);

  // Zeroes the name field after its first terminator, as every record is made, and returns
  // the name's length (NameView's size).
  std::size_t ClearAfterName();

  // The name as single-byte text: up to the first zero byte, or all 32 bytes when the
  // field holds none (a field written by other software may fill all of it).
  [[nodiscard]] std::string Name() const;
  // The same text as a view into the name field, valid while the record is.
  [[nodiscard]] std::string_view NameView() const;
  // The same view when the name's length is known already (ClearAfterName returned it), so
  // that the name field need not be looked at again.
  [[nodiscard]] std::string_view NameViewOfLength(std::size_t length) const {
    return {reinterpret_cast<const char*>(name_field.data()), length};
  }
  [[nodiscard]] std::array<std::uint8_t, kRecordBytes> StoredForm() const;
};

// Makes each of records, which hold stored forms as read, the way FromStoredForm makes one
// (ClearAfterName), and puts each name's length into name_lengths when it is given (one entry
// a record). One loop beside ClearAfterName, so that a load's many records are made without a
// call for each.
void MakeFromStoredForms(std::span<LogoRecord> records, std::span<std::uint8_t> name_lengths);

}  // namespace logo
