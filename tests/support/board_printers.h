#pragma once

// How a failing check names what the board wrote: "BoardField::Holding of
// Acid" rather than the bytes of an enum and an int. A printer must be seen
// by every file that prints the type, or each file prints it its own way;
// the board's writes are read through BoardLog, whose header brings this in.

#include <ostream>
#include <utility>

#include "core/game_board.h"

namespace brevix {

void PrintTo(BoardField field, std::ostream* out);
// A write as the board reports it to its view: the field, and the good, the
// button or the entry its index stands for.
void PrintTo(const std::pair<BoardField, int>& write, std::ostream* out);

}  // namespace brevix
