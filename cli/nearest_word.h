// The word a user most likely meant when they mistyped one: the nearest of the words a
// command line allows, for "did you mean" in the refusal of an unknown command or option.
//
// Near is the number of single-character edits (an insertion, a deletion, a change, or two
// neighbours swapped: "lsit" is one from "list") between the two words; a word is suggested
// only when it is at most a third of the typed word's length away, at least one and at most
// two edits, so that a word that resembles nothing gets no guess. Of equally near words, the
// first of the list wins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

std::optional<std::string> NearestWord(std::string_view typed,
                                       std::span<const std::string> candidates);

}  // namespace cli
