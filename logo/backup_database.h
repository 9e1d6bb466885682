// The backup database LogoferryDB.PDB, a Palm OS database: loading it into the collection
// and writing the whole collection back. The byte layout is in logo/database_layout.h.
//
// Loading reads the records by position, from the end of the record list to the end of the
// file; saving writes the header exactly as it was read and the records in collection order,
// and replaces the old file only with a complete new one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "logo/database_layout.h"
#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace logo {

// What the load learns and the save needs: where the database lies and its header bytes.
struct DatabaseState {
  std::string path;
  std::array<std::uint8_t, kDatabaseHeaderBytes> header{};
};

// Locates the database and keeps its path in state, reads its header into state and every
// record into the collection with a picture-menu entry each, refreshes the menu bar, and
// shows record 0 when there is one. False when it failed: the user cancelled the first-run
// dialog, or was told why ("Couldn't open LogoferryDB.PDB file for reading.", a file too short
// to hold the header and the record count); the collection is then unchanged.
bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui);

// The same load for a database whose path is already known (a command line names it): keeps
// path in state and reads it as LoadDatabase does, with the same messages and the same result.
bool LoadDatabaseAt(const std::string& path, DatabaseState& state, LogoStore& store,
                    UserInterface& ui);

// Writes the whole collection into the database at state.path (through a symbolic link, into
// the file it names) and tells the user the outcome: "Reinstall the Logoferry backup
// database." on success, otherwise why nothing was saved. The old database is replaced only by
// a complete new one and stays as it was on every failure. True only on success.
bool SaveDatabase(const DatabaseState& state, const LogoStore& store, UserInterface& ui);

}  // namespace logo
