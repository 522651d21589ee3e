#pragma once

#include "core/game_board.h"
#include "core/runtime_services.h"

namespace brevix {

// What every operation works on: the board and the platform's services.
struct Game {
  GameBoard& board;
  RuntimeServices& services;
};

}  // namespace brevix
