#pragma once

// How a failing check names the board's values and what the board wrote:
// "Commodity::Acid", "BuyButton(Commodity::Weed)", "BoardField::Holding of
// Commodity::Acid", rather than the bytes of an enum and an int. A printer
// must be seen by every file that prints the type, or each file prints it
// its own way, so tests/CMakeLists.txt force-includes this header (`-include`)
// ahead of every test file on the rules.

#include <ostream>
#include <utility>

#include "core/commodity.h"
#include "core/game_board.h"

namespace brevix {

void PrintTo(Commodity good, std::ostream* out);
// A trade button by the good it trades; Punch and Shoot by name.
void PrintTo(GameButton button, std::ostream* out);
void PrintTo(BoardField field, std::ostream* out);
// A write as the board reports it to its view: the field, and the good, the
// button or the entry its index stands for.
void PrintTo(const std::pair<BoardField, int>& write, std::ostream* out);

}  // namespace brevix
