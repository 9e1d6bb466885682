// The backup database LogoferryDB.PDB, a Palm OS database: loading it into the collection
// and writing the whole collection back.
//
// Layout (big-endian): 76 header bytes kept verbatim, a 16-bit record count n, n record-list
// entries of 8 bytes, a 2-byte gap, then the records of 158 bytes each, back to back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace logo {

inline constexpr std::size_t kDatabaseHeaderBytes = 76;

// What the load learns and the save needs: where the database lies and its header bytes.
struct DatabaseState {
  std::string path;
  std::array<std::uint8_t, kDatabaseHeaderBytes> header{};
};

// Locates the database, reads every record into the collection with a picture-menu entry
// each, refreshes the menu bar, and shows record 0. False when it failed (the user was told,
// or cancelled the first-run dialog).
bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui);

// Writes the whole collection into the database at state.path and tells the user the
// outcome. The old database is replaced only by a complete new one.
bool SaveDatabase(const DatabaseState& state, const LogoStore& store, UserInterface& ui);

}  // namespace logo
