#include "core/market.h"

#include <gtest/gtest.h>

#include "support/board_log.h"
#include "support/scripted_services.h"

namespace brevix {
namespace {

using testing::BoardLog;
using testing::MessageBox;
using testing::ScriptedServices;

struct BuyCase {
  const char* label;
  double cash;
  double price;
  bool refused;
  double cash_after;
};

void PrintTo(const BuyCase& row, std::ostream* out) { *out << row.label; }

class Buying : public ::testing::TestWithParam<BuyCase> {};

// The cash must be greater than the price. A refusal shows the critical box
// and writes nothing; a purchase writes the cash, then the holding.
TEST_P(Buying, TakesThePriceOrRefusesWithoutTouchingTheBoard) {
  const BuyCase& row = GetParam();
  BoardLog log;
  GameBoard board(&log);
  board.SetCash(row.cash);
  board.SetPrice(Commodity::Acid, row.price);
  board.SetHolding(Commodity::Acid, 2);
  log.writes.clear();
  ScriptedServices services;

  Buy(board, services, Commodity::Acid);

  EXPECT_EQ(board.Cash(), row.cash_after);
  if (row.refused) {
    EXPECT_TRUE(log.writes.empty());
    EXPECT_EQ(services.Dialogs(),
              std::vector{MessageBox("You need more money!", MessageStyle::Critical, "Error!")});
    EXPECT_EQ(board.Holding(Commodity::Acid), 2);
  } else {
    EXPECT_TRUE(services.Dialogs().empty());
    EXPECT_EQ(log.writes,
              (std::vector<BoardLog::Write>{{BoardField::Cash, 0},
                                            {BoardField::Holding, Index(Commodity::Acid)}}));
    EXPECT_EQ(board.Holding(Commodity::Acid), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Buying,
                         ::testing::Values(BuyCase{"CashEqualToPrice", 55, 55, true, 55},
                                           BuyCase{"CashOneAbovePrice", 56, 55, false, 1},
                                           BuyCase{"NegativeCash", -5, 11, true, -5},
                                           BuyCase{"NegativeCashAtPriceZero", -5, 0, true, -5},
                                           BuyCase{"PriceZeroWithCash", 1, 0, false, 1},
                                           BuyCase{"PriceZeroWithoutCash", 0, 0, true, 0},
                                           BuyCase{"PlentyOfCash", 1000, 130, false, 870}),
                         [](const auto& test) { return std::string(test.param.label); });

// A refused sale that still wrote the board would pay the player for goods never held.
TEST(Selling, WithNothingHeldShowsTheBoxUnderTheGameTitleAndChangesNothing) {
  BoardLog log;
  GameBoard board(&log);
  board.SetPrice(Commodity::Weed, 30);
  log.writes.clear();
  ScriptedServices services;

  Sell(board, services, Commodity::Weed);

  EXPECT_TRUE(log.writes.empty());
  EXPECT_EQ(services.Dialogs(),
            std::vector{MessageBox("You dont have any more!", MessageStyle::Ok, "Brevix2")});
}

// A sale that took the unit before paying, or kept it at a price of 0, would write another board.
TEST(Selling, AddsThePriceToTheCashThenTakesTheUnit) {
  BoardLog log;
  GameBoard board(&log);
  board.SetPrice(Commodity::Heroin, 0);
  board.SetHolding(Commodity::Heroin, 2);
  log.writes.clear();
  ScriptedServices services;

  Sell(board, services, Commodity::Heroin);

  EXPECT_EQ(board.Cash(), 55);  // a price of 0 adds nothing, but the unit goes
  EXPECT_EQ(board.Holding(Commodity::Heroin), 1);
  EXPECT_EQ(log.writes,
            (std::vector<BoardLog::Write>{{BoardField::Cash, 0},
                                          {BoardField::Holding, Index(Commodity::Heroin)}}));
}

// A buy and a sale at one price that did not cancel out would make or lose money standing still.
TEST(Trading, BuyingAndSellingBackAtOneStopReturnsTheCash) {
  GameBoard board;
  board.SetPrice(Commodity::Cocaine, 99);
  board.SetCash(300);
  ScriptedServices services;

  Buy(board, services, Commodity::Cocaine);
  EXPECT_EQ(board.Cash(), 201);
  Sell(board, services, Commodity::Cocaine);

  EXPECT_EQ(board.Cash(), 300);
  EXPECT_EQ(board.Holding(Commodity::Cocaine), 0);
  EXPECT_TRUE(services.Dialogs().empty());
}

}  // namespace
}  // namespace brevix
