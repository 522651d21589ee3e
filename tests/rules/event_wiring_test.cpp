// The event wiring, row by row: each control event of the main window runs
// its own operation, on a board the test sets up so that no other operation
// would leave it alike.

#include "design/event_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/location_table.h"
#include "support/scripted_services.h"
#include "support/scripted_trip.h"
#include "support/wired_game.h"

namespace brevix {
namespace {

using testing::ProgramEnded;

// A board, its services and the high-score window, wired by nothing: the
// test runs one row's operation itself.
struct Play {
  GameBoard board;
  testing::ScriptedServices services;
  testing::HighScoresSeen high_scores;
  Game game{board, services, high_scores};
};

// The one row for this control and event; fails the test if there is none,
// or more than one.
const EventWire* RowFor(ControlName source, ControlEvent event) {
  const auto matches = [&](const EventWire& wire) {
    return wire.source == source && wire.event == event;
  };
  EXPECT_EQ(std::count_if(kEventWiring.begin(), kEventWiring.end(), matches), 1)
      << source.Text() << " has not exactly one row";
  const auto row = std::find_if(kEventWiring.begin(), kEventWiring.end(), matches);
  return row == kEventWiring.end() ? nullptr : &*row;
}

// --- The trade buttons -----------------------------------------------------

// The board's button for a control of the window.
std::optional<GameButton> ButtonNamed(ControlName name) {
  for (int button = 0; button < kGameButtonCount; ++button) {
    if (kGameButtonNames[button] == name) return GameButton(button);
  }
  return std::nullopt;
}

enum class Direction { Buy, Sell };

struct TradeRow {
  ControlName button;
  Commodity good;
  Direction direction;
};

void PrintTo(const TradeRow& row, std::ostream* out) { *out << row.button.Text(); }

class TradeButton : public ::testing::TestWithParam<TradeRow> {};

// A click on a trade button trades one unit of its own good, in its own
// direction, at that good's price; the other goods stay as they were. Every
// good has its own price and the same holding, so a button wired to the
// wrong good, the wrong way or to nothing leaves a board unlike this one.
TEST_P(TradeButton, TradesOneUnitOfItsOwnGoodInItsOwnDirection) {
  const TradeRow& row = GetParam();
  Play play;
  constexpr double kCash = 1000;
  constexpr double kHeld = 5;
  for (const Commodity good : kCommodities) {
    play.board.SetPrice(good, 10 * (Index(good) + 1));
    play.board.SetHolding(good, kHeld);
  }
  play.board.SetCash(kCash);
  const EventWire* wire = RowFor(row.button, ControlEvent::Click);
  ASSERT_NE(wire, nullptr);

  wire->run(play.game);

  const double price = play.board.Price(row.good);
  const bool buys = row.direction == Direction::Buy;
  EXPECT_EQ(play.board.Cash(), buys ? kCash - price : kCash + price);
  for (const Commodity good : kCommodities) {
    SCOPED_TRACE(Index(good));
    const double change = good != row.good ? 0 : buys ? 1 : -1;
    EXPECT_EQ(play.board.Holding(good), kHeld + change);
  }
  EXPECT_TRUE(play.services.Dialogs().empty());
  // The window keeps a repeated key off it, as off every button that trades,
  // and the board locks and unlocks it as that good's button.
  const std::optional<GameButton> button = ButtonNamed(row.button);
  ASSERT_TRUE(button.has_value());
  EXPECT_TRUE(Trades(*button));
  EXPECT_EQ(*button, buys ? BuyButton(row.good) : SellButton(row.good));
  EXPECT_EQ(TradedGood(*button), row.good);
}

const TradeRow kTradeRows[] = {
    TradeRow{ButtonName(BuyButton(Commodity::Weed)), Commodity::Weed, Direction::Buy},
    TradeRow{ButtonName(SellButton(Commodity::Weed)), Commodity::Weed, Direction::Sell},
    TradeRow{ButtonName(BuyButton(Commodity::Acid)), Commodity::Acid, Direction::Buy},
    TradeRow{ButtonName(SellButton(Commodity::Acid)), Commodity::Acid, Direction::Sell},
    TradeRow{ButtonName(BuyButton(Commodity::Cocaine)), Commodity::Cocaine, Direction::Buy},
    TradeRow{ButtonName(SellButton(Commodity::Cocaine)), Commodity::Cocaine, Direction::Sell},
    TradeRow{ButtonName(BuyButton(Commodity::Heroin)), Commodity::Heroin, Direction::Buy},
    TradeRow{ButtonName(SellButton(Commodity::Heroin)), Commodity::Heroin, Direction::Sell}};

INSTANTIATE_TEST_SUITE_P(Table, TradeButton, ::testing::ValuesIn(kTradeRows),
                         [](const auto& test) { return std::string(test.param.button.Text()); });

// --- Every other row -------------------------------------------------------

struct WiredRow {
  const char* name;
  ControlName source;
  ControlEvent event;
  std::function<void(Play&)> arrange;
  std::function<void(Play&)> expect;  // what only this row's operation does
  bool ends_program = false;
};

void PrintTo(const WiredRow& row, std::ostream* out) { *out << row.name; }

class WiredEvent : public ::testing::TestWithParam<WiredRow> {};

// A control wired to the wrong operation, or to none, would leave a board unlike its row's.
TEST_P(WiredEvent, RunsItsOperation) {
  const WiredRow& row = GetParam();
  Play play;
  row.arrange(play);
  const EventWire* wire = RowFor(row.source, row.event);
  ASSERT_NE(wire, nullptr);
  bool ended = false;
  try {
    wire->run(play.game);
  } catch (const ProgramEnded&) {
    ended = true;
  }
  EXPECT_EQ(ended, row.ends_program);
  row.expect(play);
}

const auto kNothing = [](Play&) {};

const WiredRow kWiredRows[] = {
    WiredRow{"LoadStartsTheGame", main_window::Brevix, ControlEvent::Load,
             [](Play& play) { play.services.AnswerText("Ann"); },
             [](Play& play) {
               EXPECT_EQ(play.services.Dialogs().size(), 1u);
               EXPECT_EQ(play.board.NamePanel(), "Ann");
               EXPECT_EQ(play.board.Locations().size(), LocationTable.size());
             }},
    WiredRow{"NewGameStartsOver", main_window::NewGameItem, ControlEvent::Click,
             [](Play& play) {
               play.board.SetHolding(Commodity::Acid, 3);
               play.board.SetCash(70);
               play.services.SwitchTimer(GameTimer::Rank, false);
               play.services.AnswerText("Ann");
             },
             [](Play& play) {
               EXPECT_EQ(play.board.NamePanel(), "Ann");
               EXPECT_EQ(play.board.Holding(Commodity::Acid), 0);
               EXPECT_EQ(play.board.Cash(), kStartingCash);
               EXPECT_TRUE(play.services.TimerIsOn(GameTimer::Rank));
               EXPECT_TRUE(play.board.Locations().empty());
             }},
    WiredRow{"ExitEndsTheProgram", main_window::ExitItem, ControlEvent::Click, kNothing, kNothing,
             true},
    WiredRow{"PunchPunches", main_window::PunchButton, ControlEvent::Click,
             // Row 5 of the twenty: money.
             [](Play& play) { play.services.QueueRandom({testing::PunchDraw(5)}); },
             [](Play& play) {
               EXPECT_EQ(play.board.MessageLine(), "You punched him and got money!");
               EXPECT_EQ(play.board.Cash(), kStartingCash + 100);
               EXPECT_FALSE(play.board.ButtonEnabled(GameButton::Punch));
             }},
    WiredRow{"ShootShoots", main_window::ShootButton, ControlEvent::Click,
             [](Play& play) {
               play.board.AppendWeapon(Text::AsIs("Uzi"));
               play.board.SelectWeapon(0);
             },
             [](Play& play) { EXPECT_EQ(play.board.MessageLine(), "You shot 'em with a Uzi"); }},
    WiredRow{"PickingAPlaceTravels", main_window::PlaceList, ControlEvent::Click,
             [](Play& play) {
               play.board.AddLocation("Miami");
               play.board.SelectLocation(0);
               testing::ScriptTrip(play.services);
             },
             [](Play& play) {
               EXPECT_EQ(play.board.DayCount(), 1);
               EXPECT_EQ(play.board.StageLine(), "Begin Trade");
               EXPECT_EQ(play.services.RandomLeft(), 0u);
             }},
    WiredRow{"ACashChangeWakesTheArsenal", main_window::CashField, ControlEvent::Change,
             [](Play& play) { play.services.SwitchTimer(GameTimer::Arsenal, false); },
             [](Play& play) { EXPECT_TRUE(play.services.TimerIsOn(GameTimer::Arsenal)); }},
    WiredRow{"RankTimerChecksTheRank", main_window::RankTimer, ControlEvent::Timer,
             [](Play& play) { play.board.SetCash(600); },
             [](Play& play) {
               EXPECT_EQ(play.board.RankPanel(), "Normal Dealer");
               EXPECT_FALSE(play.services.TimerIsOn(GameTimer::Rank));
             }},
    WiredRow{"ShootTimerRefreshesShoot", main_window::ShootTimer, ControlEvent::Timer,
             [](Play& play) {
               play.board.AppendWeapon(Text::AsIs("Uzi"));
               play.board.SetButtonEnabled(GameButton::Shoot, false);
             },
             [](Play& play) { EXPECT_TRUE(play.board.ButtonEnabled(GameButton::Shoot)); }},
    WiredRow{"ArsenalTimerBringsTheArsenal", main_window::ArsenalTimer, ControlEvent::Timer,
             [](Play& play) {
               play.board.SetCash(kArsenalCash);
               play.board.AppendWeapon(Text::AsIs("Uzi"));
             },
             [](Play& play) {
               EXPECT_EQ(play.board.WeaponCount(), ArsenalWeapons.size());
               EXPECT_EQ(play.board.WeaponNames().front(), ArsenalWeapons.front().english);
               EXPECT_FALSE(play.services.TimerIsOn(GameTimer::Arsenal));
             }}};

INSTANTIATE_TEST_SUITE_P(Table, WiredEvent, ::testing::ValuesIn(kWiredRows),
                         [](const auto& test) { return std::string(test.param.name); });

// Punch and Shoot trade nothing, so the window may hand them the focus.
TEST(EventWiring, OnlyTheTradeButtonsTrade) {
  for (const ControlName name : {main_window::PunchButton, main_window::ShootButton}) {
    const std::optional<GameButton> button = ButtonNamed(name);
    ASSERT_TRUE(button.has_value());
    EXPECT_FALSE(Trades(*button)) << name.Text();
  }
}

// Every row of the table is one of those tested above, so a row added is
// a row tested.
TEST(EventWiring, EveryRowIsTested) {
  for (const EventWire& wire : kEventWiring) {
    SCOPED_TRACE(wire.source.Text());
    const bool trade =
        std::any_of(std::begin(kTradeRows), std::end(kTradeRows), [&](const TradeRow& row) {
          return row.button == wire.source && wire.event == ControlEvent::Click;
        });
    const bool other = std::any_of(
        std::begin(kWiredRows), std::end(kWiredRows),
        [&](const WiredRow& row) { return row.source == wire.source && row.event == wire.event; });
    EXPECT_TRUE(trade || other);
  }
}

}  // namespace
}  // namespace brevix
