// AfxMessageBox: a modal message box over the main window, with an OK button and the
// application title as its caption. The text (UTF-8) shows as plain text.
#pragma once

#include <string_view>

// Waits until the user closes the box; IDOK.
int AfxMessageBox(std::string_view text);
