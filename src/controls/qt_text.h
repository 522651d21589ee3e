#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "core/decimal_text.h"
#include "core/game_text.h"
#include "design/control_name.h"

namespace brevix {

// The rules' texts are UTF-8; Qt's are QStrings.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(ControlName name) { return ToQString(name.Text()); }

// A number of the board as the player sees it, the same in every language.
inline QString NumberText(double number) { return ToQString(DecimalText(number)); }

// The game's words in the player's language: as the installed translation
// has them, or else as written.
QString Translated(const GameWords& words);

// The same, with `parts` put in for the words' %1, %2, ...
QString Translated(const GameWords& words, const QStringList& parts);

// A text of the board in the player's language: its words translated with
// their parts put in, or the text as it is.
QString Translated(const Text& text);

}  // namespace brevix
