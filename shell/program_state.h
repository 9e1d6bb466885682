// The program's process-wide state: one of each for the whole run, created on first use and
// kept until the process ends.
//
// - the pictures: the collection and CurrentPicture (logo::LogoStore);
// - the backup database's path and header bytes, learnt by the load, needed by the save;
// - FirstPaintPending: set until the view's first paint starts the database load;
// - NextPictureCommand: the command number the next picture-menu entry gets. It only grows;
//   entries past ID_PICTURE_LAST get a disabled entry (see ShellUserInterface).
//
// Tests start each case from a fresh state with ResetProgramState.
#pragma once

#include <cstdint>

#include "logo/backup_database.h"
#include "logo/logo_store.h"
#include "res/resource.h"

struct ProgramState {
  logo::LogoStore store;
  logo::DatabaseState database;
  bool first_paint_pending = true;
  std::uint32_t next_picture_command = ID_PICTURE_FIRST;
};

ProgramState& Program();
void ResetProgramState();
