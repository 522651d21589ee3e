#pragma once

#include <string>
#include <string_view>

#include "core/game_text.h"

namespace brevix {

// What the game asks of the platform: modal dialogs, a random source, two
// clocks, the event pump and the main window's timers. The rules see
// the platform through nothing else, so a test can script every answer.

enum class MessageStyle : int {
  Ok = 0,         // an OK button
  YesNo = 4,      // Yes and No buttons
  Critical = 16,  // a critical-stop icon and an OK button
};

// Buttons as ShowMessage reports them.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The main window's timers, by their jobs.
enum class GameTimer {
  Rank,     // runs CheckRank
  Shoot,    // runs RefreshShoot
  Arsenal,  // runs WatchArsenalOnTick
  // Not a timer: how many there are. A new timer goes above, and every table
  // with a row per timer then stops the build until it has the new row.
  Count
};
inline constexpr int kGameTimerCount = static_cast<int>(GameTimer::Count);

class RuntimeServices {
 public:
  virtual ~RuntimeServices() = default;

  // A modal message box; returns the button chosen (kAnswerYes, ...). One
  // given no title carries the application's (DialogTitle).
  virtual int ShowMessage(const GameWords& prompt, MessageStyle style,
                          const GameWords& title = {}) = 0;

  // A modal input box whose field starts with `default_text`. OK returns the
  // field as typed, Cancel returns an empty text.
  virtual std::string AskText(const GameWords& prompt, const GameWords& title,
                              const Text& default_text) = 0;

  // Mixes `seed` into the generator's state; two reseeds with one value still
  // give independent draws.
  virtual void Reseed(double seed) = 0;
  // Uniform in [0, 1); never returns 1.
  virtual double NextRandom() = 0;

  // Local time of day, in seconds with a fraction. Only ever a seed.
  virtual double SecondsSinceMidnight() = 0;
  // Steady clock in seconds: never runs backwards, does not wrap at midnight.
  virtual double SteadySeconds() = 0;

  // Dispatches every window event already waiting, then returns.
  virtual void PumpEvents() = 0;
  // Dispatches events as they arrive for at most `seconds`, sleeping while
  // none is waiting. Returns early only when there is nothing left to wait for.
  virtual void PumpEventsFor(double seconds) = 0;

  // Switching a timer on that is already on changes nothing.
  virtual void SwitchTimer(GameTimer timer, bool on) = 0;

  // Hides and closes every window and ends the program at once with exit
  // status 0. Nothing that called it runs another step.
  [[noreturn]] virtual void EndProgram() = 0;
};

// Draws an index from 0 to count - 1, each equally likely.
inline int RandomIndex(RuntimeServices& services, int count) {
  return static_cast<int>(services.NextRandom() * count);
}

}  // namespace brevix
