// The 76 header bytes of the sample backup database: what the handheld's desktop
// synchronisation would write for a Logoferry database backed up in 2003.
#pragma once

#include <array>
#include <cstdint>

#include "logo/backup_database.h"

namespace tools {

std::array<std::uint8_t, logo::kDatabaseHeaderBytes> SampleDatabaseHeader();

}  // namespace tools
