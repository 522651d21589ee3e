#pragma once

#include <array>
#include <string>

#include "core/runtime_services.h"

namespace brevix {

inline constexpr int kMadeUpRowCount = 5;

// Rows 2 to 6 score their base plus one shared v from 1 to 9, so the gaps
// between them never change. Row 4 scores below row 5, as it always has.
inline constexpr std::array<int, kMadeUpRowCount> kMadeUpScoreBases = {8990, 6932, 3441, 4809,
                                                                       1784};
inline constexpr int kMadeUpScoreSpread = 9;

struct MadeUpRows {
  std::array<std::string, kMadeUpRowCount> names;
  std::array<std::string, kMadeUpRowCount> scores;
};

// Five people drawn as on a trip, each after its own reseed, then one v
// drawn without a reseed.
MadeUpRows MakeUpRows(RuntimeServices& services);

}  // namespace brevix
