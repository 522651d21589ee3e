#pragma once

#include <QFont>

#include "design/control_layout.h"

namespace brevix {

// The game was designed in "MS Sans Serif" and "Comic Sans MS". Where those
// are missing, the nearest free fonts of the same size and weight stand in.
// Call these once the QApplication exists.

// The window's default font.
QFont DefaultFont();

QFont FontFor(const ControlLook& look);

}  // namespace brevix
