// The desktop entry and the AppStream metainfo as shipped: a desktop menu
// and a software centre show the game in every language it ships, so each
// language has the texts that the file translates for any other.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

const QString kDesktopEntry = QStringLiteral("org.brevix.Brevix.desktop.in");
const QString kMetainfo = QStringLiteral("org.brevix.Brevix.metainfo.xml.in");

QString ReadDataFile(const QString& name) {
  QFile file(QStringLiteral(BREVIX_DATA_DIR "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return QString::fromUtf8(file.readAll());
}

// A desktop entry's keys, each with its value by locale; "" is the
// untranslated value.
using DesktopKeys = QMap<QString, QMap<QString, QString>>;

DesktopKeys ReadDesktopEntry() {
  static const QRegularExpression entry(
      QStringLiteral(R"(^([A-Za-z0-9-]+)(?:\[([^\]]+)\])?=(.*)$)"));
  DesktopKeys keys;
  for (const QString& line : ReadDataFile(kDesktopEntry).split(u'\n')) {
    const QRegularExpressionMatch match = entry.match(line);
    if (match.hasMatch()) keys[match.captured(1)][match.captured(2)] = match.captured(3);
  }
  return keys;
}

// The metainfo's own texts, not those of its releases: the name, the
// summary and the description's paragraphs, each in the language of its
// xml:lang, "" for English.
struct MetainfoTexts {
  QMap<QString, QString> name;
  QMap<QString, QString> summary;
  QMap<QString, QStringList> paragraphs;
};

MetainfoTexts ReadMetainfo() {
  MetainfoTexts texts;
  QXmlStreamReader xml(ReadDataFile(kMetainfo));
  int depth = 0;
  bool in_description = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (depth == 2 && xml.name() == u"description") in_description = false;
      --depth;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
    if (depth == 2 && xml.name() == u"name") {
      texts.name[language] = xml.readElementText();
      --depth;
    } else if (depth == 2 && xml.name() == u"summary") {
      texts.summary[language] = xml.readElementText();
      --depth;
    } else if (depth == 2 && xml.name() == u"description") {
      in_description = true;
    } else if (in_description && depth == 3 && xml.name() == u"p") {
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!text.trimmed().isEmpty()) texts.paragraphs[language] << text;
      --depth;
    }
  }
  EXPECT_FALSE(xml.hasError()) << kMetainfo.toStdString() << ": "
                               << xml.errorString().toStdString();
  return texts;
}

class DesktopFiles : public ::testing::TestWithParam<const char*> {
 protected:
  QString Language() const { return QString::fromUtf8(GetParam()); }
};

// Name and Comment are what a menu shows; any other key translated for one
// language (GenericName, Keywords) is translated for every language.
TEST_P(DesktopFiles, DesktopEntryTranslatesNameCommentAndEveryTranslatedKey) {
  const DesktopKeys keys = ReadDesktopEntry();
  QStringList needed = {QStringLiteral("Name"), QStringLiteral("Comment")};
  for (auto key = keys.begin(); key != keys.end(); ++key) {
    if (key.value().size() > 1 && !needed.contains(key.key())) needed << key.key();
  }
  for (const QString& key : needed) {
    const QString localized = key + u'[' + Language() + u']';
    EXPECT_FALSE(keys.value(key).value(Language()).trimmed().isEmpty())
        << kDesktopEntry.toStdString() << " has no " << localized.toStdString()
        << " for the shipped language " << GetParam();
  }
}

// The name, the summary, and as many paragraphs of the description as
// there are in English.
TEST_P(DesktopFiles, MetainfoTranslatesNameSummaryAndDescription) {
  const MetainfoTexts texts = ReadMetainfo();
  const std::string where = kMetainfo.toStdString();
  EXPECT_FALSE(texts.name.value(Language()).trimmed().isEmpty())
      << where << " has no <name xml:lang=\"" << GetParam() << "\">";
  EXPECT_FALSE(texts.summary.value(Language()).trimmed().isEmpty())
      << where << " has no <summary xml:lang=\"" << GetParam() << "\">";
  ASSERT_FALSE(texts.paragraphs.value(QString()).isEmpty())
      << where << " has no description in English";
  EXPECT_EQ(texts.paragraphs.value(Language()).size(), texts.paragraphs.value(QString()).size())
      << where << ": the description's paragraphs in " << GetParam()
      << " are not as many as in English";
}

// French sets a no-break space before : ; ! and ?, as the game's own texts
// do; with a plain one a menu or a software centre may break the line
// before the mark, and with none it reads as a slip.
TEST(DesktopFilesInFrench, SetANoBreakSpaceBeforeEachTwoPartMark) {
  const QString french = QStringLiteral("fr");
  QStringList texts;
  const DesktopKeys keys = ReadDesktopEntry();
  for (auto key = keys.begin(); key != keys.end(); ++key) {
    // Keywords are a list, and ";" parts its words.
    if (key.key() != u"Keywords") texts << key.value().value(french);
  }
  const MetainfoTexts metainfo = ReadMetainfo();
  texts << metainfo.name.value(french) << metainfo.summary.value(french)
        << metainfo.paragraphs.value(french);
  static const QRegularExpression unspaced(QStringLiteral("[^\\x{a0}\\x{202f}][:;!?]"));
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains(unspaced)) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopFiles, ::testing::Values(BREVIX_LANGUAGE_LIST),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
