// The game in German, as a player whose environment asks for German plays
// it: a trip and a trade, what a screen reader hears of them, a refusal box,
// the win's question with Qt's own buttons, and the File menu's keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "core/watchers.h"
#include "languages/languages.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

// A text the shell shows or says untranslated would reach a German player in English.
TEST(InGerman, ATripAndATradeAreShownAndSaidInGerman) {
  const testing::InLanguage german("de");
  GameWindow game;
  testing::ScreenReaderEvents heard;
  game.StartAs("Tess");
  // Person "Some guy", remark 7, the lowest prices, a one-second first pause.
  testing::ScriptTrip(game.services.script, {.person = 14, .remark = 7, .pauses = {1, 0, 0, 0}});
  std::optional<QString> stage_while_packing;
  game.services.script.on_pump = [&] {
    if (!stage_while_packing)
      stage_while_packing = game.Control<QLabel>(main_window::TripStageField)->text();
  };
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
  game.Settle();

  EXPECT_EQ(stage_while_packing, QString("Packen...."));
  EXPECT_EQ(game.Control<QLabel>(main_window::TripStageField)->text(), "Handel los");
  EXPECT_EQ(game.Control<QLabel>(main_window::MessageField)->text(),
            "Some guy aus Amsterdam: Die Preise sind krass!!");
  game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)))->click();  // Gras at 11
  game.Settle();
  EXPECT_EQ(game.Control<QLabel>(main_window::CashField)->text(), "44");
  EXPECT_EQ(
      heard.Notifications(),
      (QStringList{"Tag 0. Kohle 55.",
                   "Such dir links nen Ort aus dann kauf oder vertick deinen Scheiß oder vesuch "
                   "ihnen wehzutun.",
                   "Amsterdam Gras 11 Acid 31 Koks 71 Heroin 101.",
                   "Some guy aus Amsterdam: Die Preise sind krass!! Tag 1.",
                   "Kohle 44. Gras dabei 1."}));

  // Selling what is not held: the refusal box as the player sees it.
  game.services.real_dialogs = true;
  QString refusal;
  testing::WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    refusal = box->text();
    box->accept();
  });
  game.Control<QPushButton>(ButtonName(SellButton(Commodity::Acid)))->click();
  EXPECT_EQ(refusal, "Du hast nix mehr!");
}

// The File menu reads "Datei" and opens with Alt and its first letter, as
// a German desktop's menus do, or with F10.
TEST(InGerman, AltAndTheMenusFirstLetterOpensIt) {
  const testing::InLanguage german("de");
  for (const QKeyCombination key :
       {QKeyCombination(Qt::AltModifier, Qt::Key_D), QKeyCombination(Qt::Key_F10)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    GameWindow game;
    game.StartAs("Tess");
    game.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    auto* file = game.Control<QMenu>(main_window::FileMenu);
    EXPECT_EQ(file->title(), "Datei");
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    EXPECT_TRUE(testing::Until([&] { return file->isVisible(); }));
    file->close();
  }
}

// The win's question as the player sees it: its title, its text and its
// buttons' captions, sorted; No answers it.
struct ShownQuestion {
  QString title;
  QString text;
  QStringList buttons;
};

ShownQuestion AskTheWinsQuestion() {
  QtRuntimeServices services;
  ShownQuestion shown;
  testing::WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    shown.title = box->windowTitle();
    shown.text = box->text();
    for (QAbstractButton* button : box->buttons()) shown.buttons << button->text().remove(u'&');
    box->button(QMessageBox::No)->click();
  });
  services.ShowMessage(
      Words("Watchers", "You win!! Would you like to enter your name into the high score?"),
      MessageStyle::YesNo, Words("Watchers", "Congradulations!"));
  shown.buttons.sort();
  return shown;
}

// Without Qt's own translation loaded, Yes and No would stay English in a German game.
TEST(InGerman, QtsOwnButtonsSpeakGermanToo) {
  const testing::InLanguage german("de");
  const ShownQuestion shown = AskTheWinsQuestion();
  EXPECT_EQ(shown.title, "Glükwunsch!");
  EXPECT_EQ(shown.text, "Gewonnen!! Willst du dich in die Bestenliste eintragen?");
  EXPECT_EQ(shown.buttons, (QStringList{"Ja", "Nein"}));
}

// Qt's translations are a package the game's recommends but does not need:
// without them a German game must still start in German, with Qt's Yes and
// No in English, rather than in English throughout or not at all.
TEST(InGerman, WithoutQtsTranslationsOnlyQtsButtonsStayEnglish) {
  const QTemporaryDir no_qt_translations;
  ASSERT_TRUE(no_qt_translations.isValid());
  Languages german(QLocale(QStringLiteral("de")), QStringLiteral(BREVIX_TRANSLATIONS_DIR),
                   no_qt_translations.path());
  ASSERT_TRUE(german.HasTranslation());
  german.Install();
  const ShownQuestion shown = AskTheWinsQuestion();
  EXPECT_EQ(shown.title, "Glükwunsch!");
  EXPECT_EQ(shown.text, "Gewonnen!! Willst du dich in die Bestenliste eintragen?");
  EXPECT_EQ(shown.buttons, (QStringList{"No", "Yes"}));
}

// A player whose first language the game lacks gets its next one, and
// Qt's buttons in that one too, not in the first, which Qt may have: here
// Dutch, then German.
TEST(InGerman, QtsOwnButtonsFollowTheGameNotTheFirstLanguageAsked) {
  const QByteArray asked_before = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "nl:de");
  const QLocale asked = QLocale::system();
  ASSERT_EQ(asked.uiLanguages().value(0).left(2), "nl")
      << asked.uiLanguages().join(u' ').toStdString();
  Languages languages(asked, QStringLiteral(BREVIX_TRANSLATIONS_DIR));
  qputenv("LANGUAGE", asked_before);
  ASSERT_TRUE(languages.HasTranslation());
  languages.Install();
  const ShownQuestion shown = AskTheWinsQuestion();
  EXPECT_EQ(shown.title, "Glükwunsch!");
  EXPECT_EQ(shown.buttons, (QStringList{"Ja", "Nein"}));
}

struct LocaleRow {
  const char* locale;  // as LANG gives it
  const char* punch;   // the Punch button's caption the game then shows
};

void PrintTo(const LocaleRow& row, std::ostream* out) { *out << row.locale; }

class ChosenLanguage : public ::testing::TestWithParam<LocaleRow> {};

// The language comes from the locale: a territory with no translation of
// its own takes its language's (Spain's Spanish for Mexico, Italy's Italian
// for Switzerland), Brazil has its own Portuguese, and Portugal, whose
// Portuguese is not Brazil's, gets the English as written. A bare "pt" is
// Brazil's to Qt, as to Unicode's locale data, the most who speak it.
TEST_P(ChosenLanguage, FollowsTheLocaleAndItsLanguage) {
  const LocaleRow& row = GetParam();
  const Languages languages(QLocale(QString::fromLatin1(row.locale)),
                            QStringLiteral(BREVIX_TRANSLATIONS_DIR));
  EXPECT_EQ(languages.InPlayersLanguage(Words("MainWindow", "Punch")), row.punch);
  EXPECT_EQ(languages.HasTranslation(), std::string(row.punch) != "Punch");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ChosenLanguage,
    ::testing::Values(LocaleRow{"de_DE.UTF-8", "Zuhauen"}, LocaleRow{"de_AT.UTF-8", "Zuhauen"},
                      LocaleRow{"fr_CA.UTF-8", "Cogner"}, LocaleRow{"es_ES.UTF-8", "Pegar"},
                      LocaleRow{"es_MX.UTF-8", "Pegar"}, LocaleRow{"it_IT.UTF-8", "Mena"},
                      LocaleRow{"it_CH.UTF-8", "Mena"}, LocaleRow{"pt_BR.UTF-8", "Bate"},
                      LocaleRow{"pt_PT.UTF-8", "Punch"}, LocaleRow{"pt", "Bate"},
                      LocaleRow{"en_US.UTF-8", "Punch"}),
    [](const auto& test) {
      std::string name = test.param.locale;
      return name.substr(0, name.find('.'));
    });

// The terminal's words in the player's language: a text marked for
// translation comes translated, one the translation lacks and one shown as
// written (a name, a number) come as written.
TEST(InGerman, TheTerminalsWordsAreTranslatedOrAsWritten) {
  const Languages german(QLocale(QStringLiteral("de")), QStringLiteral(BREVIX_TRANSLATIONS_DIR));
  EXPECT_EQ(german.InPlayersLanguage(Words("MainWindow", "Punch")), "Zuhauen");
  EXPECT_EQ(german.InPlayersLanguage(Words("MainWindow", "Not a text of the game")),
            "Not a text of the game");
  EXPECT_EQ(german.InPlayersLanguage(AsWritten("Punch")), "Punch");
}

// A text shown as written is shown exactly, in any language, even when it is
// the start of a longer one, as a name cut from what was typed.
TEST(InGerman, ATextAsWrittenIsShownExactly) {
  const testing::InLanguage german("de");
  EXPECT_EQ(Translated(AsWritten(std::string_view("Punch it", 5))), "Punch");
  EXPECT_EQ(Translated(Words("MainWindow", "Punch")), "Zuhauen");
}

class QtsOwnWords : public ::testing::TestWithParam<const char*> {};

// Qt's Yes and No come in the game's language for each language it ships,
// from Qt's own translations as Debian installs them.
TEST_P(QtsOwnWords, AreInTheGamesLanguage) {
  const testing::InLanguage language(GetParam());
  QtRuntimeServices services;
  QStringList buttons;
  testing::WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(u'&');
    box->button(QMessageBox::No)->click();
  });
  services.ShowMessage(AsWritten("?"), MessageStyle::YesNo, {});
  // No is No in Spanish and Italian too; Yes is English alone.
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_FALSE(buttons.contains("Yes")) << buttons.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, QtsOwnWords, ::testing::Values(BREVIX_LANGUAGE_LIST),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace brevix
