/*
 * Trades one unit at a time between the board's cash and its holdings. A refused trade shows a
 * message and writes nothing to the board.
 */
#include "core/market.h"

namespace brevix {

void Buy(GameBoard& board, RuntimeServices& services, Commodity good) {
  const double price = board.Price(good);
  if (board.Cash() <= price) {
    services.ShowMessage(Words("Market", "You need more money!"), MessageStyle::Critical,
                         Words("Market", "Error!"));
    return;
  }
  // Cash first, then the holding: the cash change notification runs between.
  board.SetCash(board.Cash() - price);
  // The holding is read only now, so a change made during the cash notification is counted.
  board.SetHolding(good, board.Holding(good) + 1);
}

void Sell(GameBoard& board, RuntimeServices& services, Commodity good) {
  if (board.Holding(good) == 0) {
    services.ShowMessage(Words("Market", "You dont have any more!"), MessageStyle::Ok);
    return;
  }
  board.SetCash(board.Price(good) + board.Cash());
  board.SetHolding(good, board.Holding(good) - 1);
}

}  // namespace brevix
