// Trips: the order of the draws, the staged pauses, the locks and what may
// happen inside a pause.

#include "travel/trip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/start_up.h"
#include "support/board_log.h"
#include "support/scripted_services.h"
#include "support/scripted_trip.h"

namespace brevix {
namespace {

using testing::kTripDraws;
using testing::ProgramEnded;
using testing::ScriptedServices;

const double kLargestDraw = std::nextafter(1.0, 0.0);
// What a trip draws before its first pause: the person, the remark, the prices.
constexpr std::size_t kDrawsBeforeThePauses = kTripDraws - TripStages.size();

class TripTest : public ::testing::Test {
 protected:
  TripTest() {
    board.AddLocation("Miami");
    board.AddLocation("Downtown L.A.");
    board.SelectLocation(1);  // Miami
    SetAllButtonsEnabled(board, false);
  }

  // Person "Some guy", remark 7, the given price numbers, then the pauses.
  void ScriptTrip(double price_random, std::array<int, TripStages.size()> pauses) {
    testing::ScriptTrip(services,
                        {.person = 14, .remark = 7, .prices = price_random, .pauses = pauses});
  }

  bool AllButtons(bool enabled) const {
    for (int button = 0; button < kGameButtonCount; ++button) {
      if (board.ButtonEnabled(GameButton(button)) != enabled) return false;
    }
    return true;
  }

  GameBoard board;
  ScriptedServices services;
};

// A trip draws exactly ten numbers after its two reseeds: person, remark,
// four prices, then each pause's number only as its stage begins. Nothing is
// dispatched before the first stage, which already shows the new prices and
// the encounter line.
TEST_F(TripTest, DrawsTenNumbersInOrderAndEachPauseAsItsStageBegins) {
  ScriptTrip(0.5, {1, 1, 1, 1});
  struct AtWait {
    std::string stage;
    std::size_t drawn;
    int pumps;
  };
  std::vector<AtWait> waits;
  services.on_pump = [&] {
    if (services.waits > static_cast<int>(waits.size())) {
      waits.push_back({board.StageLine(), services.RandomsDrawn(), services.pumps});
    }
  };

  Travel(board, services);

  EXPECT_EQ(services.ReseedPositions(), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(services.RandomsDrawn(), kTripDraws);
  EXPECT_EQ(services.RandomLeft(), 0u);
  const char* stages[] = {"Packing....", "Going to airport", "Flying....", "Checking in.."};
  ASSERT_EQ(waits.size(), std::size(stages));
  for (std::size_t stage = 0; stage < std::size(stages); ++stage) {
    EXPECT_EQ(waits[stage].stage, stages[stage]);
    EXPECT_EQ(waits[stage].drawn, kDrawsBeforeThePauses + stage + 1);
  }
  EXPECT_EQ(waits[0].pumps, 1);  // the first pump of the trip is inside the first pause
  EXPECT_EQ(board.MessageLine(), "Some guy from Miami: " + testing::Remark(7));
}

struct PriceCase {
  const char* label;
  double random;
  std::array<double, kCommodityCount> prices;  // in Commodity order
};

void PrintTo(const PriceCase& row, std::ostream* out) { *out << row.label; }

class TripPrices : public ::testing::TestWithParam<PriceCase> {};

// A price one off at an end of its range, or from another good's range, would mislead the trader.
TEST_P(TripPrices, SpanEachGoodsRange) {
  GameBoard board;
  board.AddLocation("Japan");
  board.SelectLocation(0);
  ScriptedServices services;
  testing::ScriptTrip(services, {.prices = GetParam().random});

  Travel(board, services);

  for (const Commodity good : kCommodities) {
    EXPECT_EQ(board.Price(good), GetParam().prices[Index(good)]) << "good " << Index(good);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TripPrices,
                         ::testing::Values(PriceCase{"Lowest", 0.0, {11, 31, 71, 101}},
                                           PriceCase{"Highest", kLargestDraw, {50, 130, 170, 200}},
                                           PriceCase{"Middle", 0.5, {31, 81, 121, 151}}),
                         [](const auto& test) { return std::string(test.param.label); });

// With every pause 0 nothing waits, yet the trip still dispatches events five
// times: after each stage's progress and after the reset.
TEST_F(TripTest, WithNoPausesRunsThroughAndPumpsFiveTimes) {
  ScriptTrip(0.0, {0, 0, 0, 0});
  std::vector<int> progress_at_pump;
  services.on_pump = [&] { progress_at_pump.push_back(board.TripProgress().value); };
  const double start = services.steady_seconds;

  Travel(board, services);

  EXPECT_EQ(services.waits, 0);
  EXPECT_EQ(services.pumps, 5);
  EXPECT_EQ(progress_at_pump, (std::vector<int>{3, 4, 9, 10, 0}));
  EXPECT_EQ(services.steady_seconds, start);
}

// Each stage pauses 0, 1 or 2 whole seconds, a third of the random range
// each: a fourth choice, or a third second, would make every trip longer.
// The numbers are drawn raw here, at the edges of the thirds.
TEST_F(TripTest, EachStagePausesZeroOneOrTwoWholeSeconds) {
  services.QueueRandom({testing::PersonDraw(14), testing::RemarkDraw(7)});
  for (int good = 0; good < kCommodityCount; ++good) services.QueueRandom({0.5});
  services.QueueRandom({0.0, 0.3334, 0.6666, kLargestDraw});

  Travel(board, services);

  EXPECT_EQ(services.waits_asked, (std::vector<double>{1.0, 1.0, 2.0}));
}

// The locks hold for the whole trip and are all lifted on arrival, along
// with the new day and the strip's end state.
TEST_F(TripTest, LocksEverythingForTheTripAndUnlocksOnArrival) {
  board.SetDayCount(4);
  ScriptTrip(0.0, {2, 2, 2, 2});
  bool locked_throughout = true;
  std::vector<double> days_at_pump;
  services.on_pump = [&] {
    locked_throughout = locked_throughout && !board.LocationListEnabled() && AllButtons(false);
    days_at_pump.push_back(board.DayCount());
  };
  services.wait_step_seconds = 0.25;
  const double start = services.steady_seconds;

  Travel(board, services);

  EXPECT_TRUE(locked_throughout);
  EXPECT_GE(services.steady_seconds - start, 8.0);
  EXPECT_EQ(services.waits, 32);
  // Only the last pump, after the reset of the bar, sees the new day.
  ASSERT_EQ(days_at_pump.size(), 32u + 5u);
  EXPECT_EQ(std::count(days_at_pump.begin(), days_at_pump.end(), 4), 36);
  EXPECT_EQ(days_at_pump.back(), 5);
  EXPECT_EQ(board.DayCount(), 5);
  EXPECT_TRUE(AllButtons(true));
  EXPECT_TRUE(board.LocationListEnabled());
  EXPECT_EQ(board.StageLine(), "Begin Trade");
  EXPECT_EQ(board.TripProgress().value, 0);
  EXPECT_EQ(board.TripProgress().maximum, 10);
}

// The arsenal watcher is woken at every trip, except when the cash already
// sits at 420: then the trip leaves the watcher as it was.
TEST_F(TripTest, SwitchesTheArsenalWatcherOnUnlessTheCashIs420) {
  const std::tuple<double, bool, bool> cases[] = {
      {419, false, true}, {420, false, false}, {420, true, true}, {-420, false, true}};
  for (const auto& [cash, on_before, on_after] : cases) {
    SCOPED_TRACE(cash);
    board.SetCash(cash);
    services.SwitchTimer(GameTimer::Arsenal, on_before);
    ScriptTrip(0.0, {0, 0, 0, 0});
    Travel(board, services);
    EXPECT_EQ(services.TimerIsOn(GameTimer::Arsenal), on_after);
  }
}

// A pause of no time that still dispatched events would let a click in where none can come.
TEST(PauseSeconds, ZeroOrLessReturnsAtOnceWithoutDispatching) {
  ScriptedServices services;
  PauseSeconds(services, 0);
  PauseSeconds(services, -1);
  EXPECT_EQ(services.pumps, 0);
  EXPECT_EQ(services.waits, 0);
}

// The pause runs on the steady clock, so the time of day passing midnight
// changes nothing.
TEST(PauseSeconds, AcrossMidnightEndsAfterItsOwnSeconds) {
  ScriptedServices services;
  services.seconds_since_midnight = 24 * 3600.0 - 0.6;
  services.wait_step_seconds = 0.25;
  const double start = services.steady_seconds;

  PauseSeconds(services, 2);

  EXPECT_EQ(services.steady_seconds - start, 2.0);
  EXPECT_EQ(services.waits, 8);
  EXPECT_LT(services.seconds_since_midnight, 2);
}

// A wait ends at the next event or at the time it was asked for, whichever
// comes first. However early the events end each one, a pause asks each
// time for what is left of it and no more, so it ends at its own time.
TEST(PauseSeconds, EachWaitAsksOnlyForWhatIsLeft) {
  const struct {
    double event_every;
    std::vector<double> asked;
  } cases[] = {
      {0.75, {2, 1.25, 0.5}},
      {1.5, {2, 0.5}},
      {0.625, {2, 1.375, 0.75, 0.125}},
      {2, {2}},
  };
  for (const auto& [event_every, asked] : cases) {
    SCOPED_TRACE(event_every);
    ScriptedServices services;
    services.wait_step_seconds = event_every;
    const double start = services.steady_seconds;

    PauseSeconds(services, 2);

    EXPECT_EQ(services.waits_asked, asked);
    EXPECT_EQ(services.steady_seconds - start, 2.0);
  }
}

// A dialog opened inside a pause holds it; once the dialog closes the pause
// ends at its next test, without a further wait.
TEST(PauseSeconds, HeldByADialogEndsAtItsFirstTestAfterward) {
  ScriptedServices services;
  services.wait_step_seconds = 0.5;
  services.on_pump = [&] {
    if (services.waits == 1) services.steady_seconds += 5;  // the player reads a box
  };
  PauseSeconds(services, 2);
  EXPECT_EQ(services.waits, 1);
}

// New Game inside a pause: the name prompt, prices and holdings back to 0,
// and the trip still counts its day and unlocks everything.
TEST_F(TripTest, NewGameInsideAPauseLetsTheTripFinish) {
  board.SetDayCount(2);
  board.SetHolding(Commodity::Acid, 3);
  ScriptTrip(0.5, {1, 1, 0, 0});
  services.AnswerText("Guest");
  services.on_pump = [&] {
    if (services.waits == 1 && services.pumps == 1) NewGame(board, services);
  };

  Travel(board, services);

  EXPECT_EQ(services.Dialogs().size(), 1u);
  for (const Commodity good : kCommodities) {
    EXPECT_EQ(board.Price(good), 0);
    EXPECT_EQ(board.Holding(good), 0);
  }
  EXPECT_EQ(board.DayCount(), 3);
  EXPECT_TRUE(AllButtons(true));
  EXPECT_TRUE(board.LocationListEnabled());
  EXPECT_TRUE(services.TimerIsOn(GameTimer::Rank));
  EXPECT_EQ(board.MessageLine(), "Some guy from Miami: " + testing::Remark(7));
  EXPECT_EQ(board.StageLine(), "Begin Trade");
}

// Exit inside a pause ends the program there: the day is never counted and
// the trip takes no further step.
TEST_F(TripTest, ExitInsideAPauseEndsTheTripThere) {
  board.SetDayCount(2);
  ScriptTrip(0.5, {1, 1, 1, 1});
  services.on_pump = [&] {
    if (services.waits == 2) ExitGame(board, services);
  };

  EXPECT_THROW(Travel(board, services), ProgramEnded);

  EXPECT_EQ(board.DayCount(), 2);
  EXPECT_EQ(board.StageLine(), "Going to airport");
  EXPECT_FALSE(board.LocationListEnabled());
  EXPECT_EQ(services.RandomsDrawn(), kDrawsBeforeThePauses + 2);  // two stages' pauses
}

}  // namespace
}  // namespace brevix
