// The framework's own numbers: the standard commands it knows, the strings it looks up in the
// program's string table, and the results of a modal dialog.
//
// Command numbers are 16-bit values, the width a command carries from a menu or a key.
#pragma once

#include <cstdint>

// Standard commands.
inline constexpr std::uint16_t ID_FILE_NEW = 57600;
inline constexpr std::uint16_t ID_FILE_OPEN = 57601;
inline constexpr std::uint16_t ID_FILE_SAVE = 57603;
inline constexpr std::uint16_t ID_EDIT_COPY = 57634;
inline constexpr std::uint16_t ID_EDIT_CUT = 57635;
inline constexpr std::uint16_t ID_EDIT_PASTE = 57637;
inline constexpr std::uint16_t ID_EDIT_UNDO = 57643;
inline constexpr std::uint16_t ID_APP_ABOUT = 57664;
inline constexpr std::uint16_t ID_APP_EXIT = 57665;
inline constexpr std::uint16_t ID_NEXT_PANE = 57680;
inline constexpr std::uint16_t ID_PREV_PANE = 57681;

// Strings the framework reads from the program's string table.
inline constexpr std::uint16_t AFX_IDS_APP_TITLE = 57344;
inline constexpr std::uint16_t AFX_IDS_IDLEMESSAGE = 57345;

// Results of CDialog::DoModal and AfxMessageBox.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The buttons of AfxMessageBox.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
