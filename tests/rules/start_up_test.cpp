// Start-up, new games and the two name codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_board.h"
#include "core/location_table.h"
#include "core/start_up.h"
#include "support/board_log.h"
#include "support/scripted_services.h"

namespace brevix {
namespace {

using testing::BoardLog;
using testing::ScriptedServices;

constexpr const char* kCheater = "Cheater!";
constexpr const char* kCheatingRank = "Cheating Dealer!";
constexpr const char* kBeginner = "Beginner Dealer";

struct NameCase {
  const char* label;
  std::string typed;
  double cash;
  std::string name_panel;
  std::string rank_panel;
  std::vector<std::string> weapons;
  bool wrote_cash;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.label; }

class NameCodes : public ::testing::TestWithParam<NameCase> {};

// Guards the whole name handling: which names are codes, the cash code's
// reading of its number (blanks, sign, fraction, rounding half to even, the
// 16-bit range) and the weapon code. A failed conversion writes no cash.
TEST_P(NameCodes, ApplyPlayerNameSetsPanelsCashAndWeaponsAsTheNameSays) {
  const NameCase& row = GetParam();
  BoardLog log;
  GameBoard board(&log);
  ScriptedServices services;
  services.AnswerText(row.typed);

  const bool wrote_cash = ApplyPlayerName(board, services);

  EXPECT_EQ(wrote_cash, row.wrote_cash);
  EXPECT_EQ(log.Count(BoardField::Cash), row.wrote_cash ? 1u : 0u);
  EXPECT_EQ(board.Cash(), row.cash);
  EXPECT_EQ(board.NamePanel(), row.name_panel);
  EXPECT_EQ(board.RankPanel(), row.rank_panel);
  EXPECT_EQ(board.Weapons(), row.weapons);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameCodes,
    ::testing::Values(
        NameCase{"AcceptedDefault", "Guest", 55, "Guest", kBeginner, {}, false},
        NameCase{"Cancelled", "", 55, "", kBeginner, {}, false},
        NameCase{"BlanksOnly", "   ", 55, "   ", kBeginner, {}, false},
        NameCase{"CapitalX", "X500", 55, "X500", kBeginner, {}, false},
        NameCase{"CapitalG", "GUzi", 55, "GUzi", kBeginner, {}, false},
        NameCase{"BlankBeforeX", " x500", 55, " x500", kBeginner, {}, false},
        NameCase{"BlankBeforeG", " gUzi", 55, " gUzi", kBeginner, {}, false},
        NameCase{"XAlone", "x", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XNegative", "x-5", -5, kCheater, kCheatingRank, {}, true},
        NameCase{"XPlusSign", "x+12", 12, kCheater, kCheatingRank, {}, true},
        NameCase{"XBlanksAround", "x  12\t ", 12, kCheater, kCheatingRank, {}, true},
        NameCase{"XLeadingZeros", "x007", 7, kCheater, kCheatingRank, {}, true},
        NameCase{"XManyLeadingZeros", "x0000000000000032767", 32767, kCheater, kCheatingRank, {}, true},
        NameCase{"XHalfToEvenDown", "x2.5", 2, kCheater, kCheatingRank, {}, true},
        NameCase{"XHalfToEvenUp", "x3.5", 4, kCheater, kCheatingRank, {}, true},
        NameCase{"XNegativeHalfToEven", "x-2.5", -2, kCheater, kCheatingRank, {}, true},
        NameCase{"XNegativeHalfUp", "x-3.5", -4, kCheater, kCheatingRank, {}, true},
        NameCase{"XJustAboveHalf", "x2.50000000000000000000001", 3, kCheater, kCheatingRank, {}, true},
        NameCase{"XBelowHalf", "x2.4999999", 2, kCheater, kCheatingRank, {}, true},
        NameCase{"XFractionOnly", "x.6", 1, kCheater, kCheatingRank, {}, true},
        NameCase{"XTrailingPoint", "x12.", 12, kCheater, kCheatingRank, {}, true},
        NameCase{"XNegativeZero", "x-0.4", 0, kCheater, kCheatingRank, {}, true},
        NameCase{"XUpperLimit", "x32767", 32767, kCheater, kCheatingRank, {}, true},
        NameCase{"XLowerLimit", "x-32768", -32768, kCheater, kCheatingRank, {}, true},
        NameCase{"XLowerLimitByRounding", "x-32768.5", -32768, kCheater, kCheatingRank, {}, true},
        NameCase{"XAboveRange", "x32768", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XAboveRangeByRounding", "x32767.5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XBelowRange", "x-32769", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XHuge", "x99999999999999999999999", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"X420", "x420", 420, kCheater, kCheatingRank, {}, true},
        NameCase{"XThenWeaponCode", "xg5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XPointAlone", "x.", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XSignAlone", "x-", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XTwoSigns", "x--5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XSignThenBlank", "x- 5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XBlankInside", "x1 2", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XTrailingText", "x12abc", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XExponent", "x1e3", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XHexadecimal", "x0x1F", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XGrouping", "x1,000", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XCommaFraction", "x2,5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"XCurrency", "x$5", 55, kCheater, kCheatingRank, {}, false},
        NameCase{"GAlone", "g", 55, kCheater, kCheatingRank, {""}, false},
        NameCase{"GWithText", "gUzi", 55, kCheater, kCheatingRank, {"Uzi"}, false},
        NameCase{"GWithNumber", "g x5", 55, kCheater, kCheatingRank, {" x5"}, false}),
    [](const auto& test) { return std::string(test.param.label); });

// The prompt is the first thing the player sees; its texts are the game's own.
TEST(StartUp, AsksForTheNameWithTheGuestDefault) {
  GameBoard board;
  ScriptedServices services;
  services.AnswerText("Guest");

  StartUp(board, services);

  ASSERT_EQ(services.Dialogs().size(), 1u);
  const auto& prompt = services.Dialogs().front();
  EXPECT_EQ(prompt.kind, testing::DialogSeen::Kind::Input);
  EXPECT_EQ(prompt.prompt, "What is your name?");
  EXPECT_EQ(prompt.title, "Name?");
  EXPECT_EQ(prompt.default_text, "Guest");
}

// StartUp locks Command1 to Command10 in order and adds the places in table
// order, each at its sorted spot, and writes nothing else.
TEST(StartUp, LocksTheTenButtonsInOrderThenAddsEveryPlaceAndWritesNothingElse) {
  BoardLog log;
  GameBoard board(&log);
  ScriptedServices services;
  services.AnswerText("Guest");

  StartUp(board, services);

  std::vector<BoardLog::Write> expected = {{BoardField::NamePanel, 0},
                                           {BoardField::RankPanel, 0}};
  for (int button = 0; button < kGameButtonCount; ++button) {
    expected.emplace_back(BoardField::ButtonEnabled, button);
  }
  ASSERT_GE(log.writes.size(), expected.size());
  EXPECT_EQ(std::vector(log.writes.begin(), log.writes.begin() + 12), expected);
  EXPECT_EQ(log.Count(BoardField::LocationAdded), LocationTable.size());
  EXPECT_EQ(log.writes.size(), expected.size() + LocationTable.size());

  // "Detroit City" goes in first, at the top of the empty list.
  EXPECT_EQ(log.writes[12], BoardLog::Write(BoardField::LocationAdded, 0));
  for (int button = 0; button < kGameButtonCount; ++button) {
    EXPECT_FALSE(board.ButtonEnabled(GameButton(button)));
  }
  EXPECT_TRUE(board.LocationListEnabled());
  EXPECT_EQ(board.Cash(), 55);
  EXPECT_EQ(board.NamePanel(), "Guest");
  EXPECT_EQ(board.RankPanel(), "Beginner Dealer");
}

// The list is sorted without regard to letter case, whatever the locale.
TEST(StartUp, ShowsThePlacesInCaseInsensitiveAlphabeticalOrder) {
  GameBoard board;
  ScriptedServices services;
  services.AnswerText("Guest");

  StartUp(board, services);

  const std::vector<std::string> expected = {
      "Amsterdam", "Birmingham", "Chicago",   "China",     "Colombia",    "Dallas",
      "Denver",    "Detroit City", "Downtown L.A.", "Gothom City", "Hawaii", "Jamacia",
      "Japan",     "Manhatten", "Miami",     "New Orleans", "Romulas",   "The Bronx"};
  EXPECT_EQ(board.Locations(), expected);
  EXPECT_FALSE(board.SelectedLocationIndex().has_value());
}

TEST(PlaceNameLess, IgnoresLetterCaseOnly) {
  EXPECT_TRUE(PlaceNameLess("apple", "Banana"));
  EXPECT_TRUE(PlaceNameLess("Apple", "banana"));
  EXPECT_FALSE(PlaceNameLess("MIAMI", "miami"));
  EXPECT_FALSE(PlaceNameLess("miami", "MIAMI"));
  EXPECT_TRUE(PlaceNameLess("Chicago", "china"));
  EXPECT_TRUE(PlaceNameLess("Den", "Denver"));
}

// A board well into a game: several trips, goods held, weapons, a place chosen.
void PlayAWhile(GameBoard& board) {
  board.SetCash(1234);
  board.SetDayCount(7);
  for (const Commodity good : kCommodities) {
    board.SetPrice(good, 40 + Index(good));
    board.SetHolding(good, 3 + Index(good));
  }
  board.AppendWeapon("Uzi");
  board.AppendWeapon("Tech-9");
  board.SelectWeapon(1);
  board.AddLocation("Miami");
  board.SelectLocation(0);
  board.SetMessageLine("Some guy from Miami: The prices are crazy!!");
  board.SetStageLine("Begin Trade");
  board.SetTripProgressMaximum(10);
  SetAllButtonsEnabled(board, true);
}

// NewGame resets the market and the cash but keeps the day count, the
// weapons with their selection, the places and the trip strip.
TEST(NewGame, ResetsTheMarketAndCashAndKeepsEverythingElse) {
  GameBoard board;
  PlayAWhile(board);
  ScriptedServices services;
  services.SwitchTimer(GameTimer::Timer1, false);
  services.AnswerText("Guest");

  NewGame(board, services);

  EXPECT_EQ(board.Cash(), 55);
  for (const Commodity good : kCommodities) {
    EXPECT_EQ(board.Price(good), 0);
    EXPECT_EQ(board.Holding(good), 0);
  }
  for (int button = 0; button < kGameButtonCount; ++button) {
    EXPECT_FALSE(board.ButtonEnabled(GameButton(button)));
  }
  EXPECT_TRUE(services.TimerIsOn(GameTimer::Timer1));

  EXPECT_EQ(board.DayCount(), 7);
  EXPECT_EQ(board.Weapons(), (std::vector<std::string>{"Uzi", "Tech-9"}));
  EXPECT_EQ(board.SelectedWeaponIndex(), 1u);
  EXPECT_EQ(board.Locations(), std::vector<std::string>{"Miami"});
  EXPECT_EQ(board.SelectedLocationIndex(), 0u);
  EXPECT_TRUE(board.LocationListEnabled());
  EXPECT_EQ(board.MessageLine(), "Some guy from Miami: The prices are crazy!!");
  EXPECT_EQ(board.StageLine(), "Begin Trade");
  EXPECT_EQ(board.TripProgress().maximum, 10);
  EXPECT_EQ(board.NamePanel(), "Guest");
}

// The steps run in their order: name, locks, prices, holdings, cash.
TEST(NewGame, WritesInItsStepOrder) {
  BoardLog log;
  GameBoard board(&log);
  ScriptedServices services;
  services.AnswerText("Guest");

  NewGame(board, services);

  std::vector<BoardLog::Write> expected = {{BoardField::NamePanel, 0},
                                           {BoardField::RankPanel, 0}};
  for (int button = 0; button < kGameButtonCount; ++button) {
    expected.emplace_back(BoardField::ButtonEnabled, button);
  }
  for (int good = 0; good < kCommodityCount; ++good) expected.emplace_back(BoardField::Price, good);
  for (int good = 0; good < kCommodityCount; ++good) expected.emplace_back(BoardField::Holding, good);
  expected.emplace_back(BoardField::Cash, 0);
  EXPECT_EQ(log.writes, expected);
}

struct NewGameCash {
  const char* typed;
  double cash;
};

class NewGameCashCode : public ::testing::TestWithParam<NewGameCash> {};

// A cash the code has just set stands; a code that wrote nothing leaves the
// new game at 55, not at the old game's cash.
TEST_P(NewGameCashCode, KeepsTheCodesCashOrStartsAt55) {
  GameBoard board;
  board.SetCash(1234);
  ScriptedServices services;
  services.AnswerText(GetParam().typed);

  NewGame(board, services);

  EXPECT_EQ(board.Cash(), GetParam().cash);
}

INSTANTIATE_TEST_SUITE_P(Table, NewGameCashCode,
                         ::testing::Values(NewGameCash{"Guest", 55}, NewGameCash{"x9500", 9500},
                                           NewGameCash{"x", 55}, NewGameCash{"x40000", 55},
                                           NewGameCash{"x55", 55}, NewGameCash{"gUzi", 55}));

TEST(NewGame, TwoWeaponCodesAddTwoEntriesAfterTheOnesHeld) {
  GameBoard board;
  board.AppendWeapon("Uzi");
  ScriptedServices services;
  services.AnswerText("gBat");
  services.AnswerText("gBat");

  NewGame(board, services);
  NewGame(board, services);

  EXPECT_EQ(board.Weapons(), (std::vector<std::string>{"Uzi", "Bat", "Bat"}));
  EXPECT_EQ(board.NamePanel(), "Cheater!");
}

TEST(ExitGame, EndsTheProgram) {
  GameBoard board;
  ScriptedServices services;
  EXPECT_THROW(ExitGame(board, services), testing::ProgramEnded);
}

}  // namespace
}  // namespace brevix
