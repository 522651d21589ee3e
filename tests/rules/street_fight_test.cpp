// Punch and shoot.

#include "fight/street_fight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/board_log.h"
#include "support/scripted_services.h"
#include "support/scripted_trip.h"

namespace brevix {
namespace {

using testing::BoardLog;
using testing::MessageBox;
using testing::PunchRow;
using testing::ScriptedServices;
using Weapons = std::vector<std::string>;

constexpr const char* kRow16 = "You got jumped and they took all your guns!";

// One expected outcome of a punch. Holdings, cash and weapons are the whole state after the punch,
// not changes to it, so a row that touches the wrong good or the wrong field fails too.
struct PunchCase {
  int row;
  const char* message;
  std::array<double, kCommodityCount> holdings;  // in Commodity order
  double cash;
  Weapons weapons;
  // Only the writes that come after the button and the message. The number in each is the good's
  // index or the new weapon's place in the list, and 0 for a field that exists once. It stays
  // empty for rows 17 and 20, which change nothing but the message.
  std::vector<BoardLog::Write> effects;
};

// GoogleTest finds this overload through the argument's namespace and names a failing case by its
// row number instead of dumping its bytes.
void PrintTo(const PunchCase& row, std::ostream* out) { *out << "row " << row.row; }

using F = BoardField;
using enum Commodity;
// The board before every punch below: a holding of its own for each good.
constexpr std::array<double, kCommodityCount> kHeld =
    TableOf<kCommodityCount>([](std::size_t good) { return 3.0 + double(good); });
constexpr std::array<double, kCommodityCount> kNoneHeld{};
// Those holdings with one changed.
constexpr std::array<double, kCommodityCount> Held(Commodity good, double units) {
  // Starts from the full set, so the goods not named keep their own amounts: Held(Acid, 5) gives
  // 3, 5, 5, 6 for weed, acid, cocaine and heroin.
  std::array<double, kCommodityCount> held = kHeld;
  held[Index(good)] = units;
  return held;
}
// Differs from every cash a row leaves behind (420, 0 and 15), so a missing cash write shows. Row
// 5 expects 420, a gain of 100.
constexpr double kCash = 320;
// Must match the single weapon the punch test puts on its board, because the rows that leave the
// guns alone expect exactly this list.
const Weapons kArmed = {"Uzi"};

class PunchOutcomeRows : public ::testing::TestWithParam<PunchCase> {};

// Every r selects exactly its row: the button goes first, then the message,
// then the row's effects in the order listed, nothing else.
TEST_P(PunchOutcomeRows, WritesItsMessageThenItsEffectsInOrder) {
  const PunchCase& row = GetParam();
  BoardLog log;
  GameBoard board(&log);
  board.SetCash(kCash);
  for (const Commodity good : kCommodities) board.SetHolding(good, kHeld[Index(good)]);
  board.AppendWeapon(Text::AsIs("Uzi"));
  // The pick is set before the punch so that the rows adding a weapon can show it does not move to
  // the new entry.
  board.SelectWeapon(0);
  // The setup above writes through the same log. Without this its cash, holding and weapon writes
  // would stand ahead of the punch's own and break the exact comparison below.
  log.writes.clear();
  ScriptedServices services;
  // The row number becomes a random value that selects that row. A single value is queued because
  // a punch draws once.
  services.QueueRandom({testing::PunchDraw(row.row)});

  Punch(board, services);

  EXPECT_EQ(board.MessageLine(), row.message);
  EXPECT_FALSE(board.ButtonEnabled(GameButton::Punch));
  for (const Commodity good : kCommodities) {
    EXPECT_EQ(board.Holding(good), row.holdings[Index(good)]) << Index(good);
  }
  EXPECT_EQ(board.Cash(), row.cash);
  EXPECT_EQ(board.WeaponNames(), row.weapons);
  // These two writes are common to all twenty rows, so the table leaves them out and lists only
  // what differs.
  std::vector<BoardLog::Write> expected = {{F::ButtonEnabled, Index(GameButton::Punch)},
                                           {F::MessageLine, 0}};
  expected.insert(expected.end(), row.effects.begin(), row.effects.end());
  EXPECT_EQ(log.writes, expected);
  // A gained weapon leaves the pick where it was.
  if (!row.weapons.empty()) {
    // Checked only while weapons remain, since rows 14, 15, 16 and 19 empty the list and leave
    // nothing to be picked.
    EXPECT_EQ(board.SelectedWeapon().English(), "Uzi");
  }
  // A punch takes the next number of the running sequence. A reseed here would alter the draws
  // that follow it.
  EXPECT_TRUE(services.Reseeds().empty());
  EXPECT_EQ(services.RandomsDrawn(), 1u);
}

// The order within a row's effects counts. Rows 8 and 19 clear the goods as cocaine, heroin, acid,
// weed (2, 3, 1, 0), not in Commodity order, and row 19 clears the weapons last. An added weapon
// lands at place 1 because the Uzi already holds place 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PunchOutcomeRows,
    ::testing::Values(
        PunchCase{
            1, "You punched him and got weed!", Held(Weed, 4), kCash, kArmed, {{F::Holding, 0}}},
        PunchCase{
            2, "You punched him and got acid!", Held(Acid, 5), kCash, kArmed, {{F::Holding, 1}}},
        PunchCase{
            3, "You punched him and got coke!", Held(Cocaine, 6), kCash, kArmed, {{F::Holding, 2}}},
        PunchCase{4,
                  "You punched him and got herion!",
                  Held(Heroin, 7),
                  kCash,
                  kArmed,
                  {{F::Holding, 3}}},
        PunchCase{5, "You punched him and got money!", kHeld, 420, kArmed, {{F::Cash, 0}}},
        PunchCase{6, "You lost all your weed!", Held(Weed, 0), kCash, kArmed, {{F::Holding, 0}}},
        PunchCase{7,
                  "Ouch, he slapped you and took some acid!",
                  Held(Acid, 0),
                  kCash,
                  kArmed,
                  {{F::Holding, 1}}},
        PunchCase{8,
                  "You just got your ass kicked! You got jack shit!",
                  kNoneHeld,
                  kCash,
                  kArmed,
                  {{F::Holding, 2}, {F::Holding, 3}, {F::Holding, 1}, {F::Holding, 0}}},
        PunchCase{
            9, "You just lost all money he was from the ghetto", kHeld, 0, kArmed, {{F::Cash, 0}}},
        PunchCase{10,
                  "You fucking idiot that was a cop! You lost all money but 15 bucks you had in "
                  "your sock",
                  kHeld,
                  15,
                  kArmed,
                  {{F::Cash, 0}}},
        PunchCase{11,
                  "You picked up a nice 9 mili",
                  kHeld,
                  kCash,
                  {"Uzi", "9 Millimeter"},
                  {{F::WeaponAdded, 1}}},
        PunchCase{
            12, "Shit you just got a uzi!!", kHeld, kCash, {"Uzi", "Uzi"}, {{F::WeaponAdded, 1}}},
        PunchCase{13,
                  "You got a squirtgun full of bleach!",
                  kHeld,
                  kCash,
                  {"Uzi", "Bleach Gun"},
                  {{F::WeaponAdded, 1}}},
        PunchCase{14, "You lost all guns", kHeld, kCash, {}, {{F::WeaponsCleared, 0}}},
        PunchCase{15, "You just got your guns jacked!", kHeld, kCash, {}, {{F::WeaponsCleared, 0}}},
        PunchCase{16, kRow16, kHeld, kCash, {}, {{F::WeaponsCleared, 0}}},
        PunchCase{17, "Damn man nothing happened", kHeld, kCash, kArmed, {}},
        PunchCase{18,
                  "You fucking got a Tech-9! Damn kick ass!",
                  kHeld,
                  kCash,
                  {"Uzi", "Tech-9"},
                  {{F::WeaponAdded, 1}}},
        PunchCase{19,
                  "You fucking lost it all man!",
                  kNoneHeld,
                  kCash,
                  {},
                  {{F::Holding, 2},
                   {F::Holding, 3},
                   {F::Holding, 1},
                   {F::Holding, 0},
                   {F::WeaponsCleared, 0}}},
        PunchCase{20, "You pussy slapped him!", kHeld, kCash, kArmed, {}}),
    [](const auto& test) { return "Row" + std::to_string(test.param.row); });

// A row picked by rounding rather than flooring would read past the last row at the top.
TEST(Punch, TheEndsOfTheRandomRangePickRowsOneAndTwenty) {
  GameBoard board;
  ScriptedServices services;
  // Two punches use these in turn: 0.0 falls in row 1, and the largest double below 1 falls in row
  // 20.
  services.QueueRandom({0.0, std::nextafter(1.0, 0.0)});
  Punch(board, services);
  EXPECT_EQ(board.MessageLine(), "You punched him and got weed!");
  Punch(board, services);
  EXPECT_EQ(board.MessageLine(), "You pussy slapped him!");
}

// Rows 1 to 4 count up from nothing held.
TEST(Punch, GainsCountUpFromNothingHeld) {
  for (int row = 1; row <= 4; ++row) {
    GameBoard board;
    ScriptedServices services;
    PunchRow(board, services, row);
    // Rows 1 to 4 follow Commodity order, so row 1 gives Commodity(0), weed, and row 4 gives
    // Commodity(3), heroin.
    EXPECT_EQ(board.Holding(Commodity(row - 1)), 1) << row;
  }
}

// Rows 9 and 10 write their cash even when the cash already holds it, so
// the cash label raises its change notification all the same.
TEST(Punch, CashRowsWriteEvenTheCashAlreadyThere) {
  for (const auto& [row, cash] : {std::pair{9, 0.0}, std::pair{10, 15.0}}) {
    BoardLog log;
    GameBoard board(&log);
    board.SetCash(cash);
    ScriptedServices services;
    PunchRow(board, services, row);
    // The log is not cleared here: one write comes from SetCash above and the other from the
    // punch. A punch that skipped an unchanged value would leave the count at 1.
    EXPECT_EQ(log.Count(BoardField::Cash), 2u) << row;
    EXPECT_EQ(board.Cash(), cash);
  }
}

// The rows that take the guns leave an empty list empty.
TEST(Punch, LosingRowsLeaveAnEmptyWeaponListEmpty) {
  for (const int row : {14, 15, 16, 19}) {
    GameBoard board;
    ScriptedServices services;
    PunchRow(board, services, row);
    EXPECT_TRUE(board.Weapons().empty()) << row;
  }
}

// One shot: the weapons held, the pick, and the message line expected afterwards, which is still
// the arrival text when the shot is refused.
struct ShootCase {
  const char* label;
  Weapons weapons;
  // A place in the weapons above, counted from 0; nullopt means no weapon is picked.
  std::optional<std::size_t> pick;
  bool refused;
  std::string message;
};

void PrintTo(const ShootCase& row, std::ostream* out) { *out << row.label; }

// The message line before every shot below; a refused shot leaves it.
const std::string kArrival = "Some guy from Miami: " + testing::Remark(7);

class Shooting : public ::testing::TestWithParam<ShootCase> {};

// A shot that drew a number, or wrote the board when refused, would change what comes after.
TEST_P(Shooting, ReportsThePickedWeaponOrAsksForOne) {
  const ShootCase& row = GetParam();
  BoardLog log;
  GameBoard board(&log);
  for (const std::string& weapon : row.weapons) board.AppendWeapon(Text::AsIs(weapon));
  // Comes after the weapons are added, so that the index refers to an entry that exists.
  board.SelectWeapon(row.pick);
  // Switched on first so the check below can show that a shot leaves its button on, unlike a
  // punch, which switches its own off.
  board.SetButtonEnabled(GameButton::Shoot, true);
  board.SetMessageLine(Text::AsIs(kArrival));
  log.writes.clear();
  ScriptedServices services;

  Shoot(board, services);

  EXPECT_EQ(board.MessageLine(), row.message);
  EXPECT_TRUE(board.ButtonEnabled(GameButton::Shoot));
  EXPECT_EQ(board.WeaponNames(), row.weapons);
  EXPECT_EQ(services.RandomsDrawn(), 0u);
  if (row.refused) {
    // A refusal speaks only through the message box, so even the message line must not be written
    // again.
    EXPECT_TRUE(log.writes.empty());
    EXPECT_EQ(services.Dialogs(),
              std::vector{MessageBox("You need to pick a gun!!", MessageStyle::Ok, "Brevix2")});
  } else {
    // The message is the only write: a shot uses up no weapon and touches neither cash nor goods.
    EXPECT_EQ(log.writes, (std::vector<BoardLog::Write>{{BoardField::MessageLine, 0}}));
    EXPECT_TRUE(services.Dialogs().empty());
  }
}

// An entry with an empty name is refused just like no pick, although its index is valid. The
// markup case shows that the weapon's name goes into the message character for character.
INSTANTIATE_TEST_SUITE_P(
    Table, Shooting,
    ::testing::Values(ShootCase{"NothingPicked", {"Uzi"}, std::nullopt, true, kArrival},
                      ShootCase{"EmptyEntryPicked", {"Uzi", ""}, 1, true, kArrival},
                      ShootCase{"NineMillimeter",
                                {"Uzi", "9 Millimeter"},
                                1,
                                false,
                                "You shot 'em with a 9 Millimeter"},
                      ShootCase{"Markup", {"<b>x</b>"}, 0, false, "You shot 'em with a <b>x</b>"}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace brevix
