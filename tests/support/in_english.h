#pragma once

#include <string>
#include <vector>

#include "core/game_text.h"

namespace brevix::testing {

// A table of the game's words as the board names them in English, in the
// table's order, so that a test reads the game's own list rather than a copy.
template <typename Table>
std::vector<std::string> InEnglish(const Table& table) {
  std::vector<std::string> names;
  for (const GameWords& words : table) names.emplace_back(words.english);
  return names;
}

}  // namespace brevix::testing
