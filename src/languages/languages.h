#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

#include "core/game_text.h"

namespace brevix {

// Where the game's translations are: beside the program in the build tree,
// or in the game's data folder of an install.
QString TranslationsFolder();

// The game in the player's language: its own words from its translations,
// and Qt's own (the Yes, No, OK and Cancel of its dialogs) from Qt's, for the
// language the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// or the first of its languages that has a translation. With none, the game
// speaks English as written. Qt's translations come in a package of their
// own, which a system may lack: then Qt's words stay English, and the
// game's own are still in the player's language.
class Languages {
 public:
  // The game's translations are looked for in `folder`, Qt's in `qt_folder`.
  explicit Languages(const QLocale& locale = QLocale::system(),
                     const QString& folder = TranslationsFolder(),
                     const QString& qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  Languages(const Languages&) = delete;
  Languages& operator=(const Languages&) = delete;

  // Whether the game's own words were found in the player's language.
  bool HasTranslation() const { return !game_.isEmpty(); }

  // Hands both translations to the application, for as long as this lives.
  void Install();

  // The game's words in the player's language, before the application
  // exists: for the command line.
  std::string InPlayersLanguage(const GameWords& words) const;

 private:
  QTranslator game_;
  QTranslator qt_;
};

}  // namespace brevix
