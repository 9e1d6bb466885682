// The 76 header bytes of the sample backup database: what the handheld's desktop
// synchronisation would write for a Logoferry database backed up in 2003
// (logo/logoferry_header.h, with the dates of then).
#pragma once

#include "logo/database_layout.h"

namespace tools {

logo::DatabaseHeader SampleDatabaseHeader();

}  // namespace tools
