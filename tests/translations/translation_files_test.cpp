// The translations as shipped: every message of the game translated, none
// left unfinished, and each keeping the %1-style places of its English,
// where the game puts its parts.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or none
};

std::vector<Message> ReadTranslation(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      message = {context, {}, {}, {}};
    } else if (xml.name() == u"source") {
      message.source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      message.type = xml.attributes().value(QStringLiteral("type")).toString();
      message.translation = xml.readElementText();
      messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

QSet<QString> Places(const QString& text) {
  QSet<QString> places;
  static const QRegularExpression place(QStringLiteral("%[1-9]"));
  for (const auto& match : place.globalMatch(text)) places.insert(match.captured());
  return places;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {
 protected:
  std::vector<Message> Messages() const {
    return ReadTranslation(QStringLiteral(BREVIX_TS_DIR "/brevix_%1.ts").arg(GetParam()));
  }
};

// What a translator has yet to look at: a text new to the code or reworded
// (unfinished), or one gone from the code that still holds its translation
// for the wording that replaced it (vanished; obsolete if it was unfinished).
QStringList LinesForTheTranslator(const std::vector<Message>& messages) {
  QStringList lines;
  for (const Message& message : messages) {
    if (message.type.isEmpty() && !message.translation.trimmed().isEmpty()) continue;
    QString line = QStringLiteral("  %1: \"%2\" (%3)")
                       .arg(message.context, message.source,
                            message.type.isEmpty() ? QStringLiteral("empty") : message.type);
    if (!message.translation.isEmpty()) {
      line += QStringLiteral(" -> \"%1\"").arg(message.translation);
    }
    lines << line;
  }
  return lines;
}

// A message left untranslated would show in English in the middle of a
// translated game, and one marked for a look may no longer say what the
// English says.
TEST_P(TranslationFile, TranslatesEveryMessage) {
  const std::vector<Message> messages = Messages();
  EXPECT_GT(messages.size(), 100u);
  const QStringList lines = LinesForTheTranslator(messages);
  EXPECT_TRUE(lines.isEmpty())
      << "brevix_" << GetParam() << ".ts: " << lines.size() << " to translate or check:\n"
      << lines.join(u'\n').toStdString()
      << "\nTranslate each in Qt Linguist, which offers a vanished text's translation as a "
         "guess for its new wording, and mark it done; then drop what vanished with "
         "cmake --build build --target drop_vanished_translations";
}

// A translation that dropped or renumbered a %1 would lose the place's name or show a bare %1.
TEST_P(TranslationFile, KeepsThePlacesOfTheEnglish) {
  for (const Message& message : Messages()) {
    EXPECT_EQ(Places(message.translation), Places(message.source))
        << message.context.toStdString() << ": " << message.source.toStdString() << " -> "
        << message.translation.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values(BREVIX_LANGUAGE_LIST),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
