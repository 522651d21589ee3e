// Start-up, new games, the two name codes and names typed to break the game.

#include "core/start_up.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_board.h"
#include "core/location_table.h"
#include "support/board_log.h"
#include "support/scripted_services.h"
#include "support/scripted_trip.h"

namespace brevix {
namespace {

using testing::BoardLog;
using testing::ScriptedServices;

// One row per name: what the player typed, then what the board shows.
struct NameCase {
  const char* label;
  std::string typed;
  double cash;  // 55: no cash written
  std::string name_panel;
  std::string rank_panel;
  std::vector<std::string> weapons;
  bool wrote_cash;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.label; }

constexpr const char* kCheater = "Cheater!";
constexpr const char* kCheatingRank = "Cheating Dealer!";
constexpr const char* kBeginner = "Beginner Dealer";
constexpr double kUntouchedCash = 55;

// A name that is no code: shown exactly as typed, and nothing else happens.
NameCase Ordinary(const char* label, std::string typed) {
  return {label, typed, kUntouchedCash, typed, kBeginner, {}, false};
}

// The cash code: the panels turn to the cheater's, and the cash is written
// only when the number reads.
NameCase CashCode(const char* label, std::string typed, std::optional<double> cash) {
  return {label, std::move(typed), cash.value_or(kUntouchedCash), kCheater, kCheatingRank,
          {},    cash.has_value()};
}

// The cash code with a number that does not read: the cheater's panels, and
// no cash written.
NameCase UnreadCash(const char* label, std::string typed) {
  return CashCode(label, std::move(typed), std::nullopt);
}

NameCase WeaponCode(const char* label, std::string typed, std::string weapon) {
  return {label,         std::move(typed),    kUntouchedCash, kCheater,
          kCheatingRank, {std::move(weapon)}, false};
}

const std::string kHugeName(100000, 'a');

class NameHandling : public ::testing::TestWithParam<NameCase> {};

// Guards the whole name handling: which names are codes, the cash code's
// reading of its number (blanks, sign, fraction, rounding half to even, the
// 16-bit range, and every notation it refuses), the weapon code, and names
// typed to break the game (markup, huge names, control characters, text
// outside ASCII), each shown as typed. A failed conversion writes no cash.
TEST_P(NameHandling, ApplyPlayerNameSetsPanelsCashAndWeaponsAsTheNameSays) {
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
  EXPECT_EQ(board.WeaponNames(), row.weapons);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameHandling,
    ::testing::Values(
        // Ordinary names, and the near misses of the two codes.
        Ordinary("AcceptedDefault", "Guest"), Ordinary("Cancelled", ""),
        Ordinary("BlanksOnly", "   "), Ordinary("CapitalX", "X500"), Ordinary("CapitalG", "GUzi"),
        Ordinary("BlankBeforeX", " x500"), Ordinary("BlankBeforeG", " gUzi"),
        // The cash code's numbers.
        UnreadCash("XAlone", "x"), CashCode("XNegative", "x-5", -5),
        CashCode("XPlusSign", "x+12", 12), CashCode("XBlanksAround", "x  12\t ", 12),
        CashCode("XLeadingZeros", "x007", 7),
        CashCode("XManyLeadingZeros", "x0000000000000032767", 32767),
        CashCode("XHalfToEvenDown", "x2.5", 2), CashCode("XHalfToEvenUp", "x3.5", 4),
        CashCode("XNegativeHalfToEven", "x-2.5", -2), CashCode("XNegativeHalfUp", "x-3.5", -4),
        CashCode("XJustAboveHalf", "x2.50000000000000000000001", 3),
        CashCode("XAboveHalfByTheNextDigit", "x2.51", 3), CashCode("XBelowHalf", "x2.4999999", 2),
        CashCode("XFractionOnly", "x.6", 1), CashCode("XTrailingPoint", "x12.", 12),
        CashCode("XNegativeZero", "x-0.4", 0), CashCode("NegativeZero", "x-0", 0),
        CashCode("PlusHalf", "x+0.5", 0), CashCode("OneAndAHalf", "x1.5", 2),
        CashCode("X420", "x420", 420), UnreadCash("XThenWeaponCode", "xg5"),
        UnreadCash("XPointAlone", "x."), UnreadCash("XSignAlone", "x-"),
        UnreadCash("XTwoSigns", "x--5"), UnreadCash("XSignThenBlank", "x- 5"),
        UnreadCash("XBlankInside", "x1 2"), UnreadCash("XTrailingText", "x12abc"),
        UnreadCash("DivideByZero", "x1/0"),
        // Just inside and just outside the 16-bit range.
        CashCode("XUpperLimit", "x32767", 32767), CashCode("TopInside", "x32767.4999999", 32767),
        UnreadCash("XAboveRange", "x32768"), UnreadCash("XAboveRangeByRounding", "x32767.5"),
        CashCode("XLowerLimit", "x-32768", -32768),
        CashCode("XLowerLimitByRounding", "x-32768.5", -32768),
        UnreadCash("BottomOutside", "x-32768.5000001"), UnreadCash("XBelowRange", "x-32769"),
        UnreadCash("XHuge", "x99999999999999999999999"),
        // Exponents.
        UnreadCash("Exponent", "x1e3"), UnreadCash("ExponentCapital", "x1E3"),
        UnreadCash("NegativeExponent", "x25e-1"),
        // Hexadecimal.
        UnreadCash("HexC", "x0x1F"), UnreadCash("HexBasic", "x&H1F"), UnreadCash("HexHash", "x#1F"),
        // Digit grouping, a comma for the point, a currency sign.
        UnreadCash("GroupComma", "x1,000"), UnreadCash("GroupBlank", "x1 000"),
        UnreadCash("GroupApostrophe", "x1'000"), UnreadCash("GroupUnderscore", "x1_000"),
        UnreadCash("GermanNotation", "x1.000,5"), UnreadCash("XCommaFraction", "x2,5"),
        UnreadCash("XCurrency", "x$5"), UnreadCash("EuroAfterNumber", "x12\xe2\x82\xac"),
        // Infinity and not-a-number.
        UnreadCash("Inf", "xinf"), UnreadCash("Infinity", "x-Infinity"), UnreadCash("NaN", "xNaN"),
        UnreadCash("NanLower", "xnan"),
        // Digits outside ASCII are no digits.
        UnreadCash("FullwidthDigits", "x\xef\xbc\x91\xef\xbc\x92"),
        UnreadCash("ArabicIndicDigit", "x\xd9\xa3"),
        // Line breaks and other control characters.
        UnreadCash("XThenNewline", "x12\n"), CashCode("XBetweenTabs", "x\t12\t", 12),
        UnreadCash("XThenNul", std::string("x12\0", 4)), Ordinary("LineBreak", "Bob\nSmith"),
        Ordinary("CarriageReturn", "Bob\r\n"),
        Ordinary("ControlCharacters", std::string("\x01\x02\x1b[31m", 7)),
        Ordinary("NulInside", std::string("a\0b", 3)),
        // Huge names.
        Ordinary("HugeName", kHugeName),
        CashCode("HugeZerosThenSeven", "x" + std::string(99998, '0') + "7", 7),
        UnreadCash("HugeNumber", "x" + std::string(100000, '9')),
        CashCode("HugeFraction", "x1." + std::string(100000, '4'), 1),
        WeaponCode("HugeWeapon", "g" + kHugeName, kHugeName),
        // Markup and entities are text like any other.
        Ordinary("Bold", "<b>hi</b>"), Ordinary("Entities", "&amp;&lt;&#65;"),
        Ordinary("ScriptTag", "<script>alert(1)</script>"),
        WeaponCode("MarkupWeapon", "g<i>Uzi</i>", "<i>Uzi</i>"),
        // Outside ASCII, first and later.
        Ordinary("AccentedFirst", "\xc3\x85ngstr\xc3\xb6m"),
        Ordinary("CjkName", "\xe5\x90\x8d\xe5\x89\x8d"),
        Ordinary("XWithDotAbove",
                 "\xe1\xba\x8b"
                 "5"),
        WeaponCode("EmojiWeapon", "g\xf0\x9f\x94\xab", "\xf0\x9f\x94\xab"),
        // The weapon code.
        WeaponCode("GAlone", "g", ""), WeaponCode("GWithText", "gUzi", "Uzi"),
        WeaponCode("GWithNumber", "g x5", " x5")),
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

// StartUp and New Game for a player who accepts the name prompt's "Guest",
// on a board that logs every write.
class GuestBegins : public ::testing::Test {
 protected:
  GuestBegins() { services.AnswerText("Guest"); }

  // What both write first: the name's two panels, then the ten locks in
  // GameButton order.
  static std::vector<BoardLog::Write> NameThenTheTenLocks() {
    std::vector<BoardLog::Write> writes = {{BoardField::NamePanel, 0}, {BoardField::RankPanel, 0}};
    for (int button = 0; button < kGameButtonCount; ++button) {
      writes.emplace_back(BoardField::ButtonEnabled, button);
    }
    return writes;
  }

  BoardLog log;
  GameBoard board{&log};
  ScriptedServices services;
};

// StartUp locks every button in order and adds the places in table
// order, each at its sorted spot, and writes nothing else.
TEST_F(GuestBegins, StartUpLocksTheTenButtonsInOrderThenAddsEveryPlaceAndWritesNothingElse) {
  StartUp(board, services);

  const std::vector<BoardLog::Write> expected = NameThenTheTenLocks();
  ASSERT_GT(log.writes.size(), expected.size());
  const auto first_place = log.writes.begin() + static_cast<std::ptrdiff_t>(expected.size());
  EXPECT_EQ(std::vector(log.writes.begin(), first_place), expected);
  EXPECT_EQ(log.Count(BoardField::LocationAdded), LocationTable.size());
  EXPECT_EQ(log.writes.size(), expected.size() + LocationTable.size());

  // "Detroit City" goes in first, at the top of the empty list.
  EXPECT_EQ(*first_place, BoardLog::Write(BoardField::LocationAdded, 0));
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
      "Amsterdam", "Birmingham",   "Chicago",       "China",       "Colombia", "Dallas",
      "Denver",    "Detroit City", "Downtown L.A.", "Gothom City", "Hawaii",   "Jamacia",
      "Japan",     "Manhatten",    "Miami",         "New Orleans", "Romulas",  "The Bronx"};
  EXPECT_EQ(board.Locations(), expected);
  EXPECT_FALSE(board.SelectedLocationIndex().has_value());
}

// A comparison that minded case, or put a name before its own prefix, would shuffle the places.
TEST(PlaceNameLess, IgnoresLetterCaseOnly) {
  EXPECT_TRUE(PlaceNameLess("apple", "Banana"));
  EXPECT_TRUE(PlaceNameLess("Apple", "banana"));
  EXPECT_FALSE(PlaceNameLess("MIAMI", "miami"));
  EXPECT_FALSE(PlaceNameLess("miami", "MIAMI"));
  EXPECT_TRUE(PlaceNameLess("Chicago", "china"));
  EXPECT_TRUE(PlaceNameLess("Den", "Denver"));
}

// Places sort as if every ASCII letter were lower case, the first and the
// last of the alphabet too, and nothing else is folded.
TEST(PlaceNameLess, FoldsEveryAsciiLetterAndNothingElse) {
  const struct {
    const char* left;
    const char* right;
    bool less;
  } cases[] = {
      {"aa", "Ab", true},
      {"Ab", "aa", false},
      {"za", "Zb", true},
      {"Zb", "za", false},
      {"Miami", "miami", false},
      {"miami", "Miami", false},
      {"Mia", "miami", true},
      // '@' sits just below 'A' and '[' just above 'Z'; '`' and '{' flank
      // the small letters.
      {"@", "a", true},
      {"[", "a", true},
      {"a", "`", false},
      {"{", "z", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceNameLess(c.left, c.right), c.less) << c.left << " < " << c.right;
  }
}

// A board well into a game: several trips, goods held, weapons, a place chosen.
void PlayAWhile(GameBoard& board) {
  board.SetCash(1234);
  board.SetDayCount(7);
  for (const Commodity good : kCommodities) {
    board.SetPrice(good, 40 + Index(good));
    board.SetHolding(good, 3 + Index(good));
  }
  board.AppendWeapon(Text::AsIs("Uzi"));
  board.AppendWeapon(Text::AsIs("Tech-9"));
  board.SelectWeapon(1);
  board.AddLocation("Miami");
  board.SelectLocation(0);
  board.SetMessageLine(Text::AsIs("Some guy from Miami: " + testing::Remark(7)));
  board.SetStageLine(Text::AsIs("Begin Trade"));
  board.SetTripProgressMaximum(10);
  SetAllButtonsEnabled(board, true);
}

// NewGame resets the market and the cash but keeps the day count, the
// weapons with their selection, the places and the trip strip.
TEST(NewGame, ResetsTheMarketAndCashAndKeepsEverythingElse) {
  GameBoard board;
  PlayAWhile(board);
  ScriptedServices services;
  services.SwitchTimer(GameTimer::Rank, false);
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
  EXPECT_TRUE(services.TimerIsOn(GameTimer::Rank));

  EXPECT_EQ(board.DayCount(), 7);
  EXPECT_EQ(board.WeaponNames(), (std::vector<std::string>{"Uzi", "Tech-9"}));
  EXPECT_EQ(board.SelectedWeaponIndex(), 1u);
  EXPECT_EQ(board.Locations(), std::vector<std::string>{"Miami"});
  EXPECT_EQ(board.SelectedLocationIndex(), 0u);
  EXPECT_TRUE(board.LocationListEnabled());
  EXPECT_EQ(board.MessageLine(), "Some guy from Miami: " + testing::Remark(7));
  EXPECT_EQ(board.StageLine(), "Begin Trade");
  EXPECT_EQ(board.TripProgress().maximum, 10);
  EXPECT_EQ(board.NamePanel(), "Guest");
}

// The steps run in their order: name, locks, prices, holdings, cash.
TEST_F(GuestBegins, NewGameWritesInItsStepOrder) {
  NewGame(board, services);

  std::vector<BoardLog::Write> expected = NameThenTheTenLocks();
  for (int good = 0; good < kCommodityCount; ++good) expected.emplace_back(BoardField::Price, good);
  for (int good = 0; good < kCommodityCount; ++good)
    expected.emplace_back(BoardField::Holding, good);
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

// A weapon code that replaced the list, or skipped a name already held, would lose weapons.
TEST(NewGame, TwoWeaponCodesAddTwoEntriesAfterTheOnesHeld) {
  GameBoard board;
  board.AppendWeapon(Text::AsIs("Uzi"));
  ScriptedServices services;
  services.AnswerText("gBat");
  services.AnswerText("gBat");

  NewGame(board, services);
  NewGame(board, services);

  EXPECT_EQ(board.WeaponNames(), (std::vector<std::string>{"Uzi", "Bat", "Bat"}));
  EXPECT_EQ(board.NamePanel(), "Cheater!");
}

// An Exit that returned to the game would leave the player no way out from the menu.
TEST(ExitGame, EndsTheProgram) {
  GameBoard board;
  ScriptedServices services;
  EXPECT_THROW(ExitGame(board, services), testing::ProgramEnded);
}

}  // namespace
}  // namespace brevix
