#pragma once

#include <array>

#include "core/random_source.h"
#include "core/runtime_services.h"

class QTimer;

namespace brevix {

// The runtime services on Qt: real message and input boxes, the local time of
// day, a steady clock, Qt's event loop and the main window's QTimers.
class QtRuntimeServices : public RuntimeServices {
 public:
  int ShowMessage(std::string_view prompt, MessageStyle style, std::string_view title) override;
  std::string AskText(std::string_view prompt, std::string_view title,
                      std::string_view default_text) override;

  void Reseed(double seed) override { random_.Reseed(seed); }
  double NextRandom() override { return random_.Next(); }

  double SecondsSinceMidnight() override;
  double SteadySeconds() override;

  void PumpEvents() override;
  void PumpEventsFor(double seconds) override;

  void SwitchTimer(GameTimer timer, bool on) override;
  bool TimerIsOn(GameTimer timer) const override { return on_[Slot(timer)]; }

  [[noreturn]] void EndProgram() override;

  // The main window hands over its timers. They stay still, whatever their
  // flags, until StartTicking: no tick may come before StartUp has returned.
  void BindTimer(GameTimer timer, QTimer* qt_timer);
  void StartTicking();

 private:
  static constexpr int Slot(GameTimer timer) { return static_cast<int>(timer); }
  void Apply(GameTimer timer);

  RandomSource random_;
  std::array<QTimer*, kGameTimerCount> timers_{};
  std::array<bool, kGameTimerCount> on_{};
  bool ticking_ = false;
};

}  // namespace brevix
