#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace brevix {

// The main window's own icon, a green coin stamped with a dollar sign in
// two colours and a transparent mask: drawn for the game at 32 x 32, and
// drawn again at 16 x 16 and 22 x 22, which a window manager shows.
QIcon MainWindowIcon();

// The icon at SIZE x SIZE, for the desktop's icon theme, as pixel art
// scales: the largest drawing that makes the size when each of its pixels
// becomes a square of whole pixels, framed where need be by the one-pixel
// empty border with which desktop themes draw a 24 x 24 icon from a 22 x 22
// picture. Null when no drawing makes the size.
QImage MainWindowIconImage(int size);

// The 32 x 32 drawing as a scalable picture (SVG): a square for each of its
// pixels, so that at any size it shows the drawing unsmoothed.
QByteArray MainWindowIconSvg();

}  // namespace brevix
