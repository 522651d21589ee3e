#pragma once

#include "core/game_board.h"
#include "core/high_scores.h"
#include "core/runtime_services.h"

namespace brevix {

// What every operation works on: the board, the platform's services and the
// way into the high-score window.
struct Game {
  GameBoard& board;
  RuntimeServices& services;
  HighScores& high_scores;
};

}  // namespace brevix
