#pragma once

#include <QIcon>

namespace brevix {

// The main window's own icon, drawn for the game.
QIcon MainWindowIcon();

}  // namespace brevix
