// The text of a JSON value as logoscope-cli writes it: compact, keys in alphabetical order,
// a line break at the end, and UTF-8 as it is, but for what a terminal would obey: JSON
// escapes the controls below U+0020 itself, and here DEL (U+007F) and the C1 controls
// (U+0080 to U+009F) are written as \u007f ... \u009f too. A parser reads back exactly the
// characters the names hold, and no control byte reaches a terminal the output is shown on.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace cli {

std::string JsonText(const nlohmann::json& value);

}  // namespace cli
