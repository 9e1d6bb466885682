// New collections made from an old one, for the commands of logoscope-cli that change a
// database: the program's collection is append-only, so rename, remove and move each build
// the collection they save. Indexes must be within the old collection.
#pragma once

#include <cstddef>
#include <vector>

#include "logo/logo_collection.h"
#include "logo/logo_record.h"

namespace logo {

// The same records with record index replaced by replacement.
LogoCollection WithRecordReplaced(const LogoCollection& old, std::size_t index,
                                  const LogoRecord& replacement);
// The records not marked in removed (one flag a record), in their order.
LogoCollection WithRecordsRemoved(const LogoCollection& old, const std::vector<bool>& removed);
// Record from taken out and put back so that it ends at position to; the others keep
// their order.
LogoCollection WithRecordMoved(const LogoCollection& old, std::size_t from, std::size_t to);

}  // namespace logo
