#pragma once

namespace brevix {

// The classic look the game was designed in, Qt's Windows style, unless
// the player asks for another with -style or QT_STYLE_OVERRIDE. Call
// before the QApplication exists, which reads it.
void PreferClassicStyle();

// Puts the game's classic style back on once the QApplication exists, for
// when Qt could not load the style -style or QT_STYLE_OVERRIDE asked for
// and took its own default instead.
void UseClassicStyle();

// Application-wide settings every run shares, the tests' included: the
// names, the fonts' stand-ins and the default font. Call once the
// QApplication exists.
void PrepareApplication();

}  // namespace brevix
