/*
 * Selects a record by index, copying its picture into current_picture only when it exists.
 */
#include "logo/logo_store.h"

namespace logo {

bool LogoStore::SelectRecord(std::int64_t index) {
  const LogoRecord* record = collection.RecordAt(index);
  if (record == nullptr) {
    return false;
  }
  current_picture = record->picture;
  return true;
}

}  // namespace logo
