#pragma once

#include <QIcon>

namespace brevix {

// The high-score window's own icon, at 32 x 32 and 16 x 16.
QIcon HighScoreIcon();

}  // namespace brevix
