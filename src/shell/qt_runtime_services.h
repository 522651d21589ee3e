#pragma once

#include <QString>
#include <string>

#include "core/random_source.h"
#include "shell/timer_gate.h"
#include "shell/window_services.h"

namespace brevix {

// What a window manager's title bar takes beside the title: the window
// menu's icon, the minimise, maximise and close buttons and the frame's
// corners, about 24 pixels each in the common themes, with room to spare.
inline constexpr int kTitleBarAllowance = 128;

// The width a dialog needs for the window manager to show `title` whole: the
// title in the title bar's font, and the bar's buttons beside it.
int TitleBarWidth(const QString& title);

// The runtime services on Qt: real message and input boxes, the local time of
// day, a steady clock, Qt's event loop, and the gate to the main window's
// QTimers.
class QtRuntimeServices : public WindowServices {
 public:
  explicit QtRuntimeServices(int timer_interval_ms = TimerGate::kTimerIntervalMs)
      : timers_(timer_interval_ms) {}

  int ShowMessage(const GameWords& prompt, MessageStyle style, const GameWords& title) override;
  std::string AskText(const GameWords& prompt, const GameWords& title,
                      const Text& default_text) override;

  void Reseed(double seed) override { random_.Reseed(seed); }
  double NextRandom() override { return random_.Next(); }

  double SecondsSinceMidnight() override;
  double SteadySeconds() override;

  void PumpEvents() override;
  void PumpEventsFor(double seconds) override;

  void SwitchTimer(GameTimer timer, bool on) override { timers_.Switch(timer, on); }
  TimerGate& Timers() override { return timers_; }

  [[noreturn]] void EndProgram() override;

 private:
  RandomSource random_;
  TimerGate timers_;
};

}  // namespace brevix
