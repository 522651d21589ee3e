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
#include <QTest>
#include <optional>

#include "core/watchers.h"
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
  // "Some guy", "The prices are crazy!!", the lowest prices, a one-second first pause.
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
      (QStringList{"Such dir links nen Ort aus dann kauf oder vertick deinen Scheiß oder vesuch "
                   "ihnen wehzutun. Tag 0. Kohle 55.",
                   "Amsterdam Tag 1 Gras 11 Acid 31 Koks 71 Heroin 101.",
                   "Some guy aus Amsterdam: Die Preise sind krass!!", "Kohle 44. Gras dabei 1."}));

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

// Without Qt's own translation loaded, Yes and No would stay English in a German game.
TEST(InGerman, QtsOwnButtonsSpeakGermanToo) {
  const testing::InLanguage german("de");
  QtRuntimeServices services;
  QString title, text;
  QStringList buttons;
  testing::WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(u'&');
    box->button(QMessageBox::No)->click();
  });
  services.ShowMessage(
      Words("Watchers", "You win!! Would you like to enter your name into the high score?"),
      MessageStyle::YesNo, Words("Watchers", "Congradulations!"));
  EXPECT_EQ(title, "Glükwunsch!");
  EXPECT_EQ(text, "Gewonnen!! Willst du dich in die Bestenliste eintragen?");
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Ja", "Nein"}));
}

}  // namespace
}  // namespace brevix
