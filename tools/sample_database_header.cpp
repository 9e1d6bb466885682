/*
 * Builds the sample database's header by handing LogoferryHeader fixed creation, modification and
 * backup times and a modification number of 12, so its inputs never change between runs.
 */
#include "tools/sample_database_header.h"

#include "logo/logoferry_header.h"

namespace tools {

logo::DatabaseHeader SampleDatabaseHeader() {
  // Dates count seconds since 1904-01-01.
  constexpr logo::HeaderDates kDates{
      .created = 0xBA975198,      // 2003-03-14 09:30
      .modified = 0xBB01424C,     // 2003-06-02 18:05
      .last_backup = 0xBB000BC0,  // 2003-06-01 20:00
  };
  constexpr std::uint32_t kModificationNumber = 12;
  return logo::LogoferryHeader(kDates, kModificationNumber);
}

}  // namespace tools
