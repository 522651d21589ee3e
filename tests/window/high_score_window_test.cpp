// The high-score window, and the watchers at work in the real window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "highscores/high_score_window.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

// Names 0 to 4 ("Bob" to "Carlos") and a v of 1.
void ScriptMadeUpRows(GameWindow& game) {
  game.services.script.QueueRandom({0.5 / 70, 1.5 / 70, 2.5 / 70, 3.5 / 70, 4.5 / 70, 0.0});
}

bool WaitFor(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 2000);
}

struct FormRow {
  const char* name;
  const char* container;
  QRect pixels;
  const char* text;
};

void PrintTo(const FormRow& row, std::ostream* out) { *out << row.name; }

class HighScoreWindowControls : public ::testing::TestWithParam<FormRow> {};

// Each control where the designer put it, and every label written before
// the window is first shown: the design texts never show.
TEST_P(HighScoreWindowControls, StandAtTheirPlacesWithTheRowsWritten) {
  const FormRow& row = GetParam();
  GameWindow game;
  ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);

  auto* control = form->findChild<QWidget*>(row.name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->parentWidget()->objectName(), row.container);
  EXPECT_EQ(control->geometry(), row.pixels);
  QString text;
  if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(control)) text = frame->title();
  EXPECT_EQ(text, row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HighScoreWindowControls,
    ::testing::Values(FormRow{"Frame1", "Form1", {4, 4, 141, 121}, "Name"},
                      FormRow{"Frame2", "Form1", {148, 4, 133, 121}, "Score"},
                      FormRow{"Frame3", "Form1", {4, 128, 277, 45}, ""},
                      FormRow{"Command1", "Frame3", {100, 12, 85, 29}, "ok"},
                      FormRow{"Name1", "Frame1", {4, 20, 125, 17}, "Ringo"},
                      FormRow{"Name2", "Frame1", {4, 36, 133, 17}, "Bob"},
                      FormRow{"Name3", "Frame1", {4, 52, 133, 13}, "Mike"},
                      FormRow{"Name4", "Frame1", {4, 68, 133, 25}, "Steve"},
                      FormRow{"Name5", "Frame1", {4, 84, 133, 17}, "Jenny"},
                      FormRow{"Name6", "Frame1", {4, 100, 133, 17}, "Carlos"},
                      FormRow{"score1", "Frame2", {4, 20, 125, 17}, "9500"},
                      FormRow{"score2", "Frame2", {4, 36, 125, 17}, "8991"},
                      FormRow{"score3", "Frame2", {4, 52, 121, 13}, "6933"},
                      FormRow{"score4", "Frame2", {4, 68, 125, 17}, "3442"},
                      FormRow{"score5", "Frame2", {4, 84, 117, 17}, "4810"},
                      FormRow{"score6", "Frame2", {4, 100, 125, 17}, "1785"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HighScoreWindow, IsASmallFixedModelessWindowWithItsOwnIcon) {
  GameWindow game;
  game.StartAs("Guest");
  ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Todays high Scores");
  EXPECT_EQ(form->size(), QSize(285, 173));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->mapToGlobal(QPoint(0, 0)), QPoint(336, 140));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QList<QSize> sizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));

  QStringList focusable;
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child->focusPolicy() & Qt::TabFocus) focusable << child->objectName();
  }
  EXPECT_EQ(focusable, QStringList{"Command1"});
}

// A second win while the window is open changes row 1 only; after "ok" the
// window is gone, and the next win makes up new rows.
TEST(HighScoreWindow, KeepsItsRowsWhileOpenAndMakesNewOnesAfterOk) {
  GameWindow game;
  ScriptMadeUpRows(game);
  HighScoreBoard& board = game.window.ScoreBoard();
  board.ShowHighScores("Ringo", "9500");
  board.ShowHighScores("   ", "12000");  // blanks only, shown as typed
  HighScoreWindow* form = board.Window();
  EXPECT_EQ(form->findChild<QLabel*>("Name1")->text(), "   ");
  EXPECT_EQ(form->findChild<QLabel*>("score1")->text(), "12000");
  EXPECT_EQ(form->findChild<QLabel*>("Name2")->text(), "Bob");
  EXPECT_EQ(game.services.script.RandomLeft(), 0u);

  QPointer<HighScoreWindow> closed = form;
  form->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(board.Window(), nullptr);
  EXPECT_FALSE(closed->isVisible());
  EXPECT_TRUE(WaitFor([&] { return closed.isNull(); }));

  game.services.script.QueueRandom({69.5 / 70, 69.5 / 70, 69.5 / 70, 69.5 / 70, 69.5 / 70, 0.99});
  board.ShowHighScores("<b>Ringo</b>", "9001");
  form = board.Window();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->findChild<QLabel*>("Name1")->text(), "<b>Ringo</b>");
  EXPECT_EQ(form->findChild<QLabel*>("Name2")->text(), "Goldie Lox");
  EXPECT_EQ(form->findChild<QLabel*>("score2")->text(), "8999");
}

TEST(HighScoreWindow, TheCloseControlUnloadsItLikeOk) {
  GameWindow game;
  ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
  game.window.ScoreBoard().Window()->close();
  EXPECT_EQ(game.window.ScoreBoard().Window(), nullptr);
}

// A whole game through the real windows: the "x" code above 9000, the win at
// the first tick, Yes and a name; the high scores open beside a main window
// that goes on playing, and "ok" closes them.
TEST(WholeGame, CashCodeAboveNineThousandWinsIntoTheHighScores) {
  GameWindow game;
  game.services.script.AnswerText("x9500");
  game.services.script.AnswerButton(kAnswerYes);
  game.services.script.AnswerText("Ringo");
  ScriptMadeUpRows(game);
  game.window.Start();
  auto* rank = game.Control<QLabel>("RankPanel");
  EXPECT_EQ(rank->text(), "Cheating Dealer!");

  ASSERT_TRUE(WaitFor([&] { return game.window.ScoreBoard().Window() != nullptr; }));
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  EXPECT_EQ(rank->text(), "Gangstar Dealer!");
  const auto& dialogs = game.services.script.Dialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[2].default_text, "Cheater!");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->findChild<QLabel*>("Name1")->text(), "Ringo");
  EXPECT_EQ(form->findChild<QLabel*>("score1")->text(), "9500");
  for (int row = 2; row <= 6; ++row) {
    const QString score = form->findChild<QLabel*>(qPrintable(QString("score%1").arg(row)))->text();
    EXPECT_GT(score.toInt(), 1784) << row;
  }

  // The main window plays on while the scores are up.
  game.services.script.QueueRandom({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  auto* places = game.Control<QListWidget>("List2");
  QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                    places->visualItemRect(places->item(0)).center());
  EXPECT_EQ(game.Control<QLabel>("Label22")->text(), "1");
  game.Control<QPushButton>("Command1")->click();
  EXPECT_EQ(game.Control<QLabel>("Label18")->text(), "9489");
  EXPECT_TRUE(form->isVisible());

  form->findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(game.window.ScoreBoard().Window(), nullptr);
  EXPECT_EQ(game.services.script.Dialogs().size(), 3u);  // the win was offered once
}

// The watchers on real timers: the arsenal lands at 420, the Shoot button
// follows the weapons list, and with nothing changing the timers rest.
TEST(WatchersInTheWindow, ActOnChangesAndRestWhileNothingChanges) {
  GameWindow game;
  game.StartAs("x420");
  auto* weapons = game.Control<QListWidget>("List1");
  auto* shoot = game.Control<QPushButton>("Command10");
  ASSERT_TRUE(WaitFor([&] { return weapons->count() == 5 && shoot->isEnabled(); }));
  EXPECT_EQ(weapons->item(1)->text(), "Gernade Launcher");
  EXPECT_TRUE(weapons->selectedItems().isEmpty());

  QSignalSpy ticks(game.Control<QTimer>("Timer2"), &QTimer::timeout);
  QTest::qWait(30);
  ticks.clear();
  QTest::qWait(50);
  EXPECT_EQ(ticks.count(), 0);  // resting: the board has not changed

  game.Board().ClearWeapons();
  EXPECT_TRUE(WaitFor([&] { return !shoot->isEnabled(); }));
  EXPECT_GT(ticks.count(), 0);
}

}  // namespace
}  // namespace brevix

namespace brevix {
namespace {

// Every caption, and every value a field can come to hold in play, fits its
// box on one line: nothing is cut off, at scale 1 or at QT_SCALE_FACTOR=2.
TEST(Layout, CaptionsAndValuesFitTheirBoxes) {
  GameWindow game;
  ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Goldie Lox", "32767");
  const auto fits = [](QWidget* box, const QString& text, int margin) {
    const QFontMetrics metrics(box->font());
    return metrics.horizontalAdvance(text) + margin <= box->width() &&
           metrics.height() <= box->height();
  };
  const std::pair<const char*, QStringList> values[] = {
      {"Label5", {"50", "0"}},     {"Label6", {"130"}},          {"Label7", {"170"}},
      {"Label8", {"200"}},         {"Label13", {"999"}},         {"Label16", {"999"}},
      {"Label18", {"-32768", "99999"}},                          {"Label22", {"9999"}},
      {"Label20", {"Packing....", "Going to airport", "Flying....", "Checking in..", "Begin Trade"}},
      {"RankPanel", {"Beginner Dealer", "Cheating Dealer!", "Normal Dealer", "Pimp Dealer",
                     "Gangstar Dealer!"}},
  };
  for (const auto& [name, texts] : values) {
    auto* label = game.Control<QLabel>(name);
    for (const QString& text : texts) EXPECT_TRUE(fits(label, text, 0)) << name << " " << text;
  }
  for (QLabel* label : game.window.findChildren<QLabel*>()) {
    if (label->objectName().startsWith("Label") && label->objectName() != "Label19") {
      EXPECT_TRUE(fits(label, label->text(), 0)) << label->objectName();
    }
  }
  for (QPushButton* button : game.window.findChildren<QPushButton*>()) {
    EXPECT_TRUE(fits(button, button->text(), 4)) << button->objectName();
  }
  for (QGroupBox* frame : game.window.findChildren<QGroupBox*>()) {
    EXPECT_TRUE(fits(frame, frame->title(), 12)) << frame->objectName();
  }
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  for (QLabel* label : form->findChildren<QLabel*>()) {
    EXPECT_TRUE(fits(label, label->text(), 0)) << label->objectName();
  }
}

// At double scale the windows draw at twice the pixels, not stretched.
TEST(Layout, DrawsAtTheScreensFullResolution) {
  GameWindow game;
  game.StartAs("Guest");
  const qreal scale = game.window.devicePixelRatioF();
  EXPECT_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  const QPixmap picture = game.window.grab();
  EXPECT_EQ(picture.devicePixelRatio(), scale);
  EXPECT_EQ(picture.size(), game.window.size() * scale);
}

}  // namespace
}  // namespace brevix
