#pragma once

#include <QIcon>
#include <QImage>

namespace brevix {

// The main window's own icon, drawn for the game: 32 x 32, two colours and a
// transparent mask.
QImage MainWindowIconImage();
QIcon MainWindowIcon();

}  // namespace brevix
