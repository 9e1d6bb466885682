// --invert, for the commands that take a picture the wrong way round (dark where the
// background should be), and the warning for a picture that looks it.
#pragma once

#include <string_view>

#include <CLI/CLI.hpp>

#include "logo/logo_bitmap.h"

namespace cli {

// Declares --invert on command, filling invert.
CLI::Option* AddInvertFlag(CLI::App& command, bool& invert);

// picture, inverted when invert says so.
logo::LogoBitmap Oriented(const logo::LogoBitmap& picture, bool invert);

// For a picture on its way to a phone or another program (sms, export): when it is mostly dark
// and --invert was not given, says so on standard error, "logoscope-cli: NAME is mostly dark;
// if it shows the wrong way round, add --invert.", and the command goes on. name is
// single-byte text, as the pictures' names are kept.
void WarnWhenMostlyDark(std::string_view name, const logo::LogoBitmap& picture, bool invert);

}  // namespace cli
