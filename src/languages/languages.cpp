#include "languages/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brevix {
namespace {

// The folder of the program being run. The application knows it once it
// exists; the command line is answered before that, from the kernel's word.
QString ProgramFolder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

}  // namespace

QString TranslationsFolder() {
  const QDir program(ProgramFolder());
  // The build puts the translations in a folder beside the game; an install
  // puts them in the folder the build recorded, as seen from the game.
  if (program.exists(QStringLiteral("translations"))) {
    return program.filePath(QStringLiteral("translations"));
  }
  return QDir::cleanPath(program.filePath(QStringLiteral(BREVIX_INSTALLED_TRANSLATIONS)));
}

Languages::Languages(const QLocale& locale, const QString& folder, const QString& qt_folder) {
  if (!game_.load(locale, QStringLiteral("brevix"), QStringLiteral("_"), folder)) {
    return;  // English as written, and Qt's own English with it
  }
  // Qt's own buttons in the language the game speaks, when Qt has it; of
  // the player's languages that is the first the game has.
  (void)qt_.load(QLocale(game_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 qt_folder);
}

void Languages::Install() {
  if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
  if (!game_.isEmpty()) QCoreApplication::installTranslator(&game_);
}

std::string Languages::InPlayersLanguage(const GameWords& words) const {
  if (words.context.empty()) return std::string(words.english);  // as written
  // The words come from string literals, so both end in a null.
  const QString said = game_.translate(words.context.data(), words.english.data());
  return said.isEmpty() ? std::string(words.english) : said.toStdString();
}

}  // namespace brevix
