#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/random_source.h"
#include "shell/window_services.h"

namespace brevix {

// The runtime services on Qt: real message and input boxes, the local time of
// day, a steady clock, Qt's event loop and the main window's QTimers.
class QtRuntimeServices : public WindowServices {
 public:
  // The game asks for ticks every millisecond.
  static constexpr int kTimerIntervalMs = 1;

  explicit QtRuntimeServices(int timer_interval_ms = kTimerIntervalMs)
      : timer_interval_ms_(timer_interval_ms) {}

  int ShowMessage(const GameWords& prompt, MessageStyle style, const GameWords& title) override;
  std::string AskText(const GameWords& prompt, const GameWords& title,
                      const Text& default_text) override;

  void Reseed(double seed) override { random_.Reseed(seed); }
  double NextRandom() override { return random_.Next(); }

  double SecondsSinceMidnight() override;
  double SteadySeconds() override;

  void PumpEvents() override;
  void PumpEventsFor(double seconds) override;

  void SwitchTimer(GameTimer timer, bool on) override;

  [[noreturn]] void EndProgram() override;

  void BindTimer(GameTimer timer, QTimer* qt_timer, std::function<void()> on_tick) override;
  void StartTicking() override;
  void BoardChanged(std::uint64_t revision) override;
  void OnRest(std::function<void()> on_rest) override { on_rest_ = std::move(on_rest); }

  // Whether every timer rests or is off: whatever the last change set off
  // has happened, and nothing more will until the board changes again.
  bool AtRest() const;

 private:
  static constexpr int Slot(GameTimer timer) { return static_cast<int>(timer); }
  void Apply(GameTimer timer);
  void Ticked(GameTimer timer);

  static constexpr std::uint64_t kNoTickYet = ~std::uint64_t{0};

  int timer_interval_ms_;
  RandomSource random_;
  std::array<QTimer*, kGameTimerCount> timers_{};
  std::array<std::function<void()>, kGameTimerCount> on_tick_;
  std::array<bool, kGameTimerCount> on_{};
  std::array<bool, kGameTimerCount> resting_{};
  std::array<std::uint64_t, kGameTimerCount> revision_at_tick_ = {kNoTickYet, kNoTickYet,
                                                                  kNoTickYet};
  std::uint64_t board_revision_ = 0;
  bool ticking_ = false;
  std::function<void()> on_rest_;
};

}  // namespace brevix
