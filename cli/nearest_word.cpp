/*
 * Suggests the nearest allowed word for a mistyped one. EditDistance fills a full table of optimal
 * string alignment distances. NearestWord keeps a candidate only when it is strictly nearer than
 * every earlier one and within the typed word's allowance.
 */
#include "cli/nearest_word.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// The optimal string alignment distance: Levenshtein's edits and swaps of neighbours.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) {
    at(i, 0) = i;
  }
  for (std::size_t j = 0; j <= b.size(); ++j) {
    at(0, j) = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
      // Swapping the two previous characters costs one edit, so "lsit" against "list" comes out at
      // 1 here rather than at 2 changes.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string> NearestWord(std::string_view typed,
                                       std::span<const std::string> candidates) {
  // The allowance is a third of the typed length, held between 1 and 2: "lsit" (4) allows 1,
  // "exprot" (6) allows 2, and a 9-letter word still allows 2.
  const std::size_t allowed = std::clamp<std::size_t>(typed.size() / 3, 1, 2);
  std::optional<std::string> nearest;
  std::size_t nearest_distance = allowed + 1;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(typed, candidate);
    // The strict less-than keeps the first of equally near candidates. The length test means a
    // guess may not replace every typed character: a single "x" gets no guess, though "y" is one
    // edit away.
    if (distance < nearest_distance && distance < typed.size()) {
      nearest = candidate;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace cli
