// The program's resource and command numbers, with the framework's standard ones they sit
// beside (ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_APP_EXIT, ID_APP_ABOUT, the edit and
// pane commands).
#pragma once

#include <cstdint>

#include "framework/standard_ids.h"

// The main window's menu, keys, icon and document string, and the About box.
inline constexpr std::uint16_t IDR_MAINFRAME = 128;
inline constexpr std::uint16_t IDD_ABOUTBOX = 100;

// File > Save: writes the backup database.
inline constexpr std::uint16_t ID_DATABASE_SAVE = 32774;

// The picture menu: entry k shows picture k. The range holds 1,025 numbers, pictures 0 to
// 1,024; entries past it have no command that shows anything.
inline constexpr std::uint16_t ID_PICTURE_FIRST = 38000;
inline constexpr std::uint16_t ID_PICTURE_LAST = 39024;

// Each number pinned once, here: the tests name the constants, so a number changed by mistake
// still fails, at build time.
static_assert(IDR_MAINFRAME == 128 && IDD_ABOUTBOX == 100);
static_assert(ID_DATABASE_SAVE == 32774);
static_assert(ID_PICTURE_FIRST == 38000 && ID_PICTURE_LAST == 39024);
static_assert(ID_FILE_NEW == 57600 && ID_FILE_OPEN == 57601 && ID_FILE_SAVE == 57603);
static_assert(ID_APP_ABOUT == 57664 && ID_APP_EXIT == 57665);
static_assert(ID_EDIT_UNDO == 57643 && ID_EDIT_CUT == 57635 && ID_EDIT_COPY == 57634 &&
              ID_EDIT_PASTE == 57637);
static_assert(ID_NEXT_PANE == 57680 && ID_PREV_PANE == 57681);
