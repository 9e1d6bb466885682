// The 76 header bytes of a Logoferry backup database as this program makes one: the database
// "LogoferryDB" of type "Logo" and creator "LgFy", marked for backup at each sync, with no
// application-info or sort-info block, and the dates given. The sample database and a new,
// empty database (logoscope-cli new) both take their header from here.
#pragma once

#include <chrono>
#include <cstdint>

#include "logo/database_layout.h"

namespace logo {

// Palm OS dates count seconds since 1904-01-01 00:00 UTC; 0 means never.
struct HeaderDates {
  std::uint32_t created = 0;
  std::uint32_t modified = 0;
  std::uint32_t last_backup = 0;
};

// time as a Palm OS date: seconds since 1904 in 32 bits (good until 2040).
std::uint32_t PalmDate(std::chrono::system_clock::time_point time);

DatabaseHeader LogoferryHeader(const HeaderDates& dates, std::uint32_t modification_number);

}  // namespace logo
