#pragma once

#include "core/commodity.h"
#include "core/game_board.h"
#include "core/runtime_services.h"

namespace brevix {

// Buys one unit of `good` at its current price. The cash must be greater
// than the price: a cash equal to it is refused.
void Buy(GameBoard& board, RuntimeServices& services, Commodity good);

// Sells one unit of `good` at its current price, if one is held.
void Sell(GameBoard& board, RuntimeServices& services, Commodity good);

}  // namespace brevix
