#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/commodity.h"
#include "core/game_board.h"

namespace brevix {

// What a screen reader hears of the game, by topic. When several come
// together they are said in this order: what happened, then what it changed.
enum class Topic {
  Message,   // the message line: an arrival, a punch, a shot
  Day,       // a trip's arrival
  Prices,    // all four, each with its good
  Cash,      // a trade, a punch, a new game
  Holdings,  // each good whose holding changed
  Weapons,   // what came, or that they went
  Rank,
};

struct SpokenLine {
  Topic topic;
  QString text;

  bool operator==(const SpokenLine&) const = default;
};

// Turns the board's changes into the lines a screen reader says. It keeps
// what the player was last told of each value, so a write that leaves a
// value as it was says nothing, as the watchers' writes at every tick do;
// every write of the message line is news, though: the same shot fired twice
// is heard twice. A trip is told when it arrives, all at once.
class Narrator {
 public:
  explicit Narrator(const GameBoard& board) : board_(board) {}

  // What the board holds now is what the player knows: the window shows it
  // all as it opens. Until then nothing is news.
  void Begin();
  // Every write of the board, as the window is told of it. Returns whether
  // the write is news even if it left the board as it was.
  bool Written(BoardField field);
  // One line for each topic whose news the player has not heard, in topic
  // order; they have heard it from then on. Nothing during a trip.
  std::vector<SpokenLine> TakeNews();

 private:
  struct Values {
    double cash = 0;
    double day = 0;
    std::array<double, kCommodityCount> prices{};
    std::array<double, kCommodityCount> holdings{};
    std::vector<Text> weapons;
    Text rank;
  };
  Values OnTheBoard() const;
  QString PricesLine() const;
  QString HoldingsLine() const;
  QString WeaponsLine() const;

  const GameBoard& board_;
  bool begun_ = false;
  Values told_;
  bool message_written_ = false;
  bool weapons_cleared_ = false;
};

}  // namespace brevix
