#pragma once

#include <cstdint>
#include <functional>

#include "core/runtime_services.h"

class QTimer;

namespace brevix {

// What the main window needs of the platform: the services the rules take,
// and someone to run the game's timers, which the window hands over.
class WindowServices : public RuntimeServices {
 public:
  // Takes one of the window's timers, with the game's handler to run at its
  // ticks. It stays still, whatever its flag, until StartTicking: no tick
  // may come before StartUp has returned.
  virtual void BindTimer(GameTimer timer, QTimer* qt_timer, std::function<void()> on_tick) = 0;
  virtual void StartTicking() = 0;

  // The window reports each new revision of the board here. A watcher acts
  // only on what the board holds, so a tick on a board that has not changed
  // since that timer's last tick finds nothing to do: the timer then rests,
  // still switched on, until the board changes again. Idle, the game costs
  // next to nothing; a change still reaches its watcher a tick later.
  // Reporting the same revision again wakes the timers for a tick, and so
  // brings them to rest once more.
  virtual void BoardChanged(std::uint64_t revision) = 0;

  // Runs `on_rest` each time the timers come to rest, at the tick that finds
  // the last of them with nothing to do: whatever the last change set off
  // has then happened.
  virtual void OnRest(std::function<void()> on_rest) = 0;
};

}  // namespace brevix
