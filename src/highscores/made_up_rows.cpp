/*
 * Makes up the high-score rows below the player's: drawn names, and scores sharing one random
 * offset.
 */
#include "highscores/made_up_rows.h"

#include "core/decimal_text.h"
#include "travel/encounters.h"

namespace brevix {

MadeUpRows MakeUpRows(RuntimeServices& services) {
  MadeUpRows rows;
  for (std::string& name : rows.names) name = DrawEncounterName(services);
  // With v = 4, the first score is 8990 + 4 = 8994.
  const int v = RandomIndex(services, kMadeUpScoreSpread) + 1;
  for (int row = 0; row < kMadeUpRowCount; ++row) {
    rows.scores[row] = DecimalText(kMadeUpScoreBases[row] + v);
  }
  return rows;
}

}  // namespace brevix
