#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/commodity.h"
#include "core/game_board.h"

namespace brevix {

// What a screen reader hears of the game, by topic. When several come
// together they are said in this order, and in no other: where the player
// is, what happened, then what it changed. A new topic goes where it is to
// be said.
enum class Topic {
  Arrival,   // a trip's first stage: the place and every good with its price
  Day,       // the start, a new game
  Message,   // the message line: who was met and what they said, a punch, a shot
  Unlock,    // a trip's end: the new day, as the buttons unlock
  Prices,    // then every good's price again, which the meeting's remark may
             // have pushed out of mind, as the player starts to trade
  Cash,      // the start, a trade, a punch, a new game
  Holdings,  // each good whose holding changed
  Weapons,   // what came, or that they went
  Rank,
  Locks,    // Punch spent, or Shoot locked or unlocked, between trips: each
            // leaves the tab order or comes back to it
  Welcome,  // the start's long line of advice, after the day and the cash
  // Not a topic: how many there are.
  Count
};

inline constexpr int kTopicCount = static_cast<int>(Topic::Count);

struct SpokenLine {
  Topic topic;
  QString text;

  bool operator==(const SpokenLine&) const = default;
};

// Turns the board's changes into the lines a screen reader says, and says
// the board on demand. It keeps what the player was last told of each
// value, so a write that leaves a value as it was says nothing, as the
// watchers' writes at every tick do; every write of the message line is
// news, though: the same shot fired twice is heard twice. A trip is told
// as the screen shows it: the place and the new prices, then who was met,
// as soon as the trip is under way; the new day as the buttons unlock; and
// whatever else changed meanwhile after that.
//
// It listens to the board for the writes that the board's values cannot
// show: the message line, news at every write, even of the line it held;
// the weapons cleared, though the same ones come back; and the player's
// name, written only as a game starts, so that a new game says its day.
class Narrator : public BoardView {
 public:
  explicit Narrator(const GameBoard& board) : board_(board) {}

  // What the board holds now is what the player knows: the window shows it
  // all as it opens. Until then nothing is news; from then on, the first
  // news is the day and the cash, then the welcome.
  void Begin();
  // The welcome, the first time; then one line for each topic whose news
  // the player has not heard, in topic order. They have heard it from then
  // on. During a trip, only the trip's place, prices and meeting.
  std::vector<SpokenLine> TakeNews();

  // The news as it is said: each entry in one breath, after the one before.
  // An arrival's first line goes alone, so that the prices are heard in the
  // time it takes to say them, and then what was said, and the rest; so do
  // the prices said again as the trip ends, after its new day; the welcome
  // goes alone too, after the day and the cash.
  static std::vector<QStringList> Utterances(const std::vector<SpokenLine>& news);

  // Where the player is, in full, as sentences: the place, the day and the
  // cash, then each good with its price and how much of it they hold.
  QStringList WhereThePlayerIs() const;
  // A good's price and how much of it the player holds.
  QString GoodLine(Commodity good) const;

 private:
  void FieldWritten(BoardField field, int index) override;

  struct Values {
    double cash = 0;
    double day = 0;
    std::array<double, kCommodityCount> holdings{};
    std::vector<Text> weapons;
    Text rank;
    bool trades = false;  // whether the trade buttons are unlocked
    bool punch = false, shoot = false;
  };
  Values OnTheBoard() const;
  QString CashLine() const;
  QString ArrivalLine() const;
  QString DayLine() const;
  QString PricesLine() const;
  QString HoldingsLine() const;
  QString WeaponsLine() const;
  QString LocksLine(const Values& now) const;

  const GameBoard& board_;
  bool begun_ = false;
  std::vector<SpokenLine> welcome_;  // the welcome, until it is taken
  Values told_;
  bool message_written_ = false;
  bool weapons_cleared_ = false;
  bool new_game_ = false;
  bool trip_told_ = false;  // the trip under way has been told
};

}  // namespace brevix
