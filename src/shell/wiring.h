#pragma once

#include <array>
#include <string_view>

#include "shell/game.h"

namespace brevix {

class MainWindow;

// The events a control raises, as the game was designed around them.
enum class ControlEvent {
  Load,    // the window, once, before it is first shown
  Click,   // a button, a menu item, or the player picking in a list
  Change,  // a label, on every write of its text
  Timer,   // a timer, at every tick
};

using Operation = void (*)(Game&);

struct EventWire {
  std::string_view source;  // the control's designer name
  ControlEvent event;
  Operation run;
};

// Binds each control event of the main window to the one operation it runs.
// No other event has a handler.
void ConnectEventWiring(MainWindow& window, Game& game);

}  // namespace brevix
