/*
 * Turns the rules' texts into QStrings. A Text recurses through its parts before its own words are
 * looked up and filled, so a translation may put %1 and %2 in another order.
 */
#include "controls/qt_text.h"

#include <QCoreApplication>
#include <string>
#include <vector>

namespace brevix {

QString Translated(const GameWords& words) {
  // AsWritten leaves the context empty, so such words never reach the translator.
  if (words.context.empty()) return ToQString(words.english);
  // The words come from string literals, so both end in a null.
  return QCoreApplication::translate(words.context.data(), words.english.data());
}

QString Translated(const GameWords& words, const QStringList& parts) {
  std::vector<std::string> filled;
  filled.reserve(static_cast<std::size_t>(parts.size()));
  for (const QString& part : parts) filled.push_back(part.toStdString());
  return ToQString(FillIn(Translated(words).toStdString(), filled));
}

QString Translated(const Text& text) {
  if (!text.IsWords()) return ToQString(text.AsIsText());
  QStringList parts;
  for (const Text& part : text.Parts()) parts << Translated(part);
  return Translated(text.Words(), parts);
}

}  // namespace brevix
