#pragma once

namespace brevix {

// The classic look the game was designed in, Qt's Windows style, unless
// the player asks for another with -style or QT_STYLE_OVERRIDE. Call
// before the QApplication exists, which reads it.
void PreferClassicStyle();

// Application-wide settings every run shares, the tests' included: the
// names, the fonts' stand-ins and the default font. Call once the
// QApplication exists.
void PrepareApplication();

}  // namespace brevix
