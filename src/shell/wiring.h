#pragma once

#include "design/game.h"

namespace brevix {

class MainWindow;

// Binds each control event of the main window to the one operation that
// the event wiring gives it.
void ConnectEventWiring(MainWindow& window, Game& game);

}  // namespace brevix
