#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/game_board.h"
#include "core/runtime_services.h"

class QTimer;

namespace brevix {

// The gate between the game's three timers and the window's QTimers. A
// watcher acts only on what the board holds, so a tick on a board that has
// not changed since that timer's last tick finds nothing to do: the timer
// then rests, still switched on, until the board changes again. Idle, the
// game costs next to nothing; a change still reaches its watcher a tick
// later.
class TimerGate : public BoardView {
 public:
  // The game asks for ticks every millisecond.
  static constexpr int kTimerIntervalMs = 1;

  explicit TimerGate(int interval_ms = kTimerIntervalMs) : interval_ms_(interval_ms) {}
  // The QTimers' handlers hold on to the gate where it is.
  TimerGate(const TimerGate&) = delete;
  TimerGate& operator=(const TimerGate&) = delete;

  // Takes one of the window's timers, with the game's handler to run at its
  // ticks. It stays still, whatever its switch, until StartTicking: no tick
  // may come before StartUp has returned.
  void Bind(GameTimer timer, QTimer& qt_timer, std::function<void()> on_tick);
  void StartTicking();

  // Switching a timer on that is already on changes nothing.
  void Switch(GameTimer timer, bool on);

  // Listens to `board` from now on: each write that changes it wakes the
  // resting timers.
  void WatchBoard(GameBoard& board);
  // Each revision of the board, as it is written: a new one wakes the
  // resting timers.
  void BoardChanged(std::uint64_t revision);
  // Wakes the resting timers for a tick, on a board that has not changed,
  // and so brings them to rest once more.
  void Wake();

  // Runs `on_rest` each time the timers come to rest, at the tick that finds
  // the last of them with nothing to do: whatever the last change set off
  // has then happened.
  void OnRest(std::function<void()> on_rest) { on_rest_ = std::move(on_rest); }

  // Whether every timer rests or is off: whatever the last change set off
  // has happened, and nothing more will until the board changes again.
  bool AtRest() const;

 private:
  void FieldWritten(BoardField field, int index) override;

  static constexpr std::uint64_t kNoTickYet = ~std::uint64_t{0};

  struct Gated {
    QTimer* qt_timer = nullptr;
    std::function<void()> on_tick;
    bool on = false;
    bool resting = false;
    std::uint64_t revision_at_tick = kNoTickYet;
  };

  void Apply(const Gated& timer) const;
  void Ticked(Gated& timer);

  int interval_ms_;
  std::array<Gated, kGameTimerCount> timers_{};
  std::uint64_t board_revision_ = 0;
  bool ticking_ = false;
  std::function<void()> on_rest_;
  const GameBoard* board_ = nullptr;
};

}  // namespace brevix
