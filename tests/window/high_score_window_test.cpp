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

using testing::ScriptMadeUpRows;

using testing::Until;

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
  EXPECT_TRUE(Until([&] { return closed.isNull(); }));

  game.services.script.QueueRandom({69.5 / 70, 69.5 / 70, 69.5 / 70, 69.5 / 70, 69.5 / 70, 0.99});
  board.ShowHighScores("<b>Ringo</b>", "9001");
  form = board.Window();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->findChild<QLabel*>("Name1")->text(), "<b>Ringo</b>");
  EXPECT_EQ(form->findChild<QLabel*>("Name2")->text(), "Goldie Lox");
  EXPECT_EQ(form->findChild<QLabel*>("score2")->text(), "8999");
}

// The close control and Esc unload the window just as "ok" does.
TEST(HighScoreWindow, TheCloseControlAndEscUnloadItLikeOk) {
  const std::pair<const char*, std::function<void(HighScoreWindow&)>> ways[] = {
      {"close control", [](HighScoreWindow& form) { form.close(); }},
      {"Esc", [](HighScoreWindow& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    GameWindow game;
    ScriptMadeUpRows(game);
    game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
    HighScoreWindow* form = game.window.ScoreBoard().Window();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    close(*form);
    EXPECT_EQ(game.window.ScoreBoard().Window(), nullptr);
  }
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

  ASSERT_TRUE(Until([&] { return game.window.ScoreBoard().Window() != nullptr; }));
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
  ASSERT_TRUE(Until([&] { return weapons->count() == 5 && shoot->isEnabled(); }));
  EXPECT_EQ(weapons->item(1)->text(), "Gernade Launcher");
  EXPECT_TRUE(weapons->selectedItems().isEmpty());

  // Resting: with the board unchanged the timers stand still, though the
  // Shoot watcher's is still switched on.
  auto* shoot_watcher = game.Control<QTimer>("Timer2");
  EXPECT_TRUE(Until([&] {
    return !shoot_watcher->isActive() && !game.Control<QTimer>("Timer1")->isActive() &&
           !game.Control<QTimer>("Timer3")->isActive();
  }));
  EXPECT_TRUE(game.services.TimerIsOn(GameTimer::Timer2));
  QSignalSpy ticks(shoot_watcher, &QTimer::timeout);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks.count(), 0);

  game.Board().ClearWeapons();
  EXPECT_TRUE(Until([&] { return !shoot->isEnabled(); }));
  EXPECT_GT(ticks.count(), 0);
}

}  // namespace
}  // namespace brevix
