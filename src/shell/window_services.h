#pragma once

#include "core/runtime_services.h"
#include "shell/timer_gate.h"

namespace brevix {

// What the main window needs of the platform: the services the rules take,
// and the gate its timers tick through, which the window hands them to.
class WindowServices : public RuntimeServices {
 public:
  virtual TimerGate& Timers() = 0;
};

}  // namespace brevix
