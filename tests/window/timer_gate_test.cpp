// The timers' gate: the watchers' timers tick while the board changes and
// rest once a tick finds nothing new, and the news waits for that rest.

#include "shell/timer_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

namespace brevix {
namespace {

// Two of the game's timers on a gate that ticks them at every turn of the
// event loop, each counting its ticks, and the rests counted too.
struct TwoTimers {
  TimerGate gate{0};
  std::array<QTimer, 2> timers;
  std::array<int, 2> ticks{};
  int rests = 0;

  TwoTimers() {
    gate.Bind(GameTimer::Rank, timers[0], [this] { ++ticks[0]; });
    gate.Bind(GameTimer::Shoot, timers[1], [this] { ++ticks[1]; });
    gate.Switch(GameTimer::Rank, true);
    gate.Switch(GameTimer::Shoot, true);
    gate.OnRest([this] { ++rests; });
    gate.StartTicking();
  }

  void Turn(int turns) {
    for (int turn = 0; turn < turns; ++turn) QCoreApplication::processEvents();
  }
  bool Still() const { return !timers[0].isActive() && !timers[1].isActive(); }
};

// Guards against a gate that never rests, rests before the watchers have
// seen the change, or says the rest more than once: each timer ticks once
// on the change and once to find nothing new, and then all stand still.
TEST(TimerGate, RestsOnceEveryTimerFindsTheBoardAsItLastSawIt) {
  TwoTimers game;
  game.gate.BoardChanged(1);
  game.Turn(10);
  EXPECT_EQ(game.ticks, (std::array{2, 2}));
  EXPECT_TRUE(game.gate.AtRest());
  EXPECT_TRUE(game.Still());
  EXPECT_EQ(game.rests, 1);

  game.Turn(10);
  EXPECT_EQ(game.ticks, (std::array{2, 2}));
  EXPECT_EQ(game.rests, 1);
}

// Guards against a resting gate that misses a change, wakes for a write that
// changed nothing, or cannot be woken for news on an unchanged board.
TEST(TimerGate, WakesForANewRevisionOrWhenAskedAndNotForTheSameRevision) {
  struct Case {
    const char* what;
    std::function<void(TimerGate&)> report;
    int ticks_each;  // after the rest: on the change, then to find nothing new
    int rests;
  };
  const std::array cases = {
      Case{"a new revision", [](TimerGate& gate) { gate.BoardChanged(2); }, 2, 1},
      Case{"a wake on the same board", [](TimerGate& gate) { gate.Wake(); }, 1, 1},
      Case{"the same revision again", [](TimerGate& gate) { gate.BoardChanged(1); }, 0, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    TwoTimers game;
    game.gate.BoardChanged(1);
    game.Turn(10);
    ASSERT_TRUE(game.gate.AtRest());
    const std::array<int, 2> ticks_at_rest = game.ticks;

    row.report(game.gate);
    EXPECT_EQ(game.gate.AtRest(), row.ticks_each == 0);
    game.Turn(10);
    EXPECT_EQ(game.ticks[0] - ticks_at_rest[0], row.ticks_each);
    EXPECT_EQ(game.ticks[1] - ticks_at_rest[1], row.ticks_each);
    EXPECT_TRUE(game.Still());
    EXPECT_EQ(game.rests, 1 + row.rests);
  }
}

// Guards against a timer switched off keeping the others from resting, and
// against one switched on again starting out as resting.
TEST(TimerGate, ATimerSwitchedOffIsAtRestAndSwitchedOnTicksAgain) {
  TwoTimers game;
  game.gate.Switch(GameTimer::Shoot, false);
  game.gate.BoardChanged(1);
  game.Turn(10);
  EXPECT_EQ(game.ticks, (std::array{2, 0}));
  EXPECT_TRUE(game.gate.AtRest());

  game.gate.Switch(GameTimer::Shoot, true);
  EXPECT_FALSE(game.gate.AtRest());
  game.Turn(10);
  EXPECT_EQ(game.ticks, (std::array{2, 2}));
  EXPECT_TRUE(game.gate.AtRest());

  // Switched off while it rests and on again on the same board, it ticks
  // again all the same.
  game.gate.Switch(GameTimer::Shoot, false);
  game.gate.Switch(GameTimer::Shoot, true);
  EXPECT_FALSE(game.gate.AtRest());
  game.Turn(10);
  EXPECT_EQ(game.ticks, (std::array{2, 3}));  // once, to find nothing new
  EXPECT_TRUE(game.gate.AtRest());
}

}  // namespace
}  // namespace brevix
