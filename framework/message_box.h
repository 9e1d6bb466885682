// AfxMessageBox: a modal message box over the main window, with an OK button (or Yes and
// No) and the application title as its caption. The text (UTF-8) shows as plain text.
#pragma once

#include <string_view>

#include "framework/standard_ids.h"

// Waits until the user closes the box. With MB_OK the result is IDOK. With MB_YESNO it is
// IDYES or IDNO; Yes is the default button, and Escape or closing the box answers No.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);
