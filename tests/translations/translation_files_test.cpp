// The translations as shipped: every message of the game translated, none
// left unfinished, and each keeping the %1-style places of its English,
// where the game puts its parts.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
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

// A message left untranslated would show in English in the middle of a translated game.
TEST_P(TranslationFile, TranslatesEveryMessage) {
  const std::vector<Message> messages = Messages();
  EXPECT_GT(messages.size(), 100u);
  for (const Message& message : messages) {
    SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
    EXPECT_EQ(message.type, QString());
    EXPECT_FALSE(message.translation.trimmed().isEmpty());
  }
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
