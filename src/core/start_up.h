#pragma once

#include "core/game_board.h"
#include "core/runtime_services.h"

namespace brevix {

// What either name code shows for the player's name and rank.
inline constexpr GameWords kCheaterName = Words("StartUp", "Cheater!");
inline constexpr GameWords kCheaterRank = Words("Ranks", "Cheating Dealer!");

// Asks for the player's name and applies the two name codes: "x" followed by
// a number sets the cash, "g" followed by text adds a weapon. Returns true when
// it wrote the cash.
bool ApplyPlayerName(GameBoard& board, RuntimeServices& services);

// Runs once, before the main window is first shown.
void StartUp(GameBoard& board, RuntimeServices& services);

// File > New Game...
void NewGame(GameBoard& board, RuntimeServices& services);

// File > Exit: ends the program at once, from wherever it is chosen.
void ExitGame(GameBoard& board, RuntimeServices& services);

}  // namespace brevix
