// The high-score window, and the watchers at work in the real window.

#include "highscore_window/high_score_window.h"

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

#include "core/watchers.h"
#include "design/high_score_layout.h"
#include "support/scripted_trip.h"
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
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::Name1)->text(), "   ");
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::score1)->text(), "12000");
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::Name2)->text(), "Bob");
  EXPECT_EQ(game.services.script.RandomLeft(), 0u);

  QPointer<HighScoreWindow> closed = form;
  testing::Find<QPushButton>(*form, high_score_window::OkButton)->click();
  EXPECT_EQ(board.Window(), nullptr);
  EXPECT_FALSE(closed->isVisible());
  EXPECT_TRUE(Until([&] { return closed.isNull(); }));

  // The last person met for every made-up row, and a v of 9.
  const double goldie_lox = testing::PersonDraw(EncounterNames.size() - 1);
  game.services.script.QueueRandom(
      {goldie_lox, goldie_lox, goldie_lox, goldie_lox, goldie_lox, 0.99});
  board.ShowHighScores("<b>Ringo</b>", "9001");
  form = board.Window();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::Name1)->text(), "<b>Ringo</b>");
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::Name2)->text(), "Goldie Lox");
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::score2)->text(), "8999");
}

// The close control, Esc and Enter unload the window just as "ok" does.
TEST(HighScoreWindow, TheCloseControlEscAndEnterUnloadItLikeOk) {
  const std::pair<const char*, std::function<void(HighScoreWindow&)>> ways[] = {
      {"close control", [](HighScoreWindow& form) { form.close(); }},
      {"Esc", [](HighScoreWindow& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
      // "ok" acts as it is let go, not as it goes down, nor once dragged off.
      {"ok let go",
       [](HighScoreWindow& form) {
         auto* ok = testing::Find<QPushButton>(form, high_score_window::OkButton);
         QTest::mousePress(ok, Qt::LeftButton);
         QTest::mouseMove(ok, QPoint(-10, -10));
         QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(-10, -10));
         EXPECT_TRUE(form.isVisible()) << "closed by a click dragged off";
         QTest::mousePress(ok, Qt::LeftButton);
         EXPECT_TRUE(form.isVisible()) << "closed as the button went down";
         QTest::mouseRelease(ok, Qt::LeftButton);
       }},
      // "ok", the one control that takes the focus, is the default button, which Enter presses.
      {"Enter",
       [](HighScoreWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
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

// Each name labels its score, so that a screen reader reads every row,
// the last as much as the first, as one name with its score.
TEST(HighScoreWindow, EachRowsNameLabelsItsScore) {
  HighScoreWindow form;
  for (const HighScoreRowLayout& row : kHighScoreRows) {
    SCOPED_TRACE(row.name.Text());
    EXPECT_EQ(testing::Find<QLabel>(form, row.name)->buddy(),
              testing::Find<QLabel>(form, row.score));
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
  auto* rank = game.Control<QLabel>(main_window::RankPanel);
  EXPECT_EQ(rank->text(), "Cheating Dealer!");

  ASSERT_TRUE(Until([&] { return game.window.ScoreBoard().Window() != nullptr; }));
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  EXPECT_EQ(rank->text(), "Gangstar Dealer!");
  const auto& dialogs = game.services.script.Dialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[2].default_text, "Cheater!");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::Name1)->text(), "Ringo");
  EXPECT_EQ(testing::Find<QLabel>(*form, high_score_window::score1)->text(), "9500");
  // The made-up rows as scripted: names 0 to 4 and a v of 1.
  const std::pair<const char*, const char*> made_up[] = {
      {"Bob", "8991"}, {"Mike", "6933"}, {"Steve", "3442"}, {"Jenny", "4810"}, {"Carlos", "1785"}};
  for (int row = 0; row < kMadeUpRowCount; ++row) {
    const HighScoreRowLayout& labels = kHighScoreRows[kFirstMadeUpRow - 1 + row];
    EXPECT_EQ(testing::Find<QLabel>(*form, labels.name)->text(), made_up[row].first);
    EXPECT_EQ(testing::Find<QLabel>(*form, labels.score)->text(), made_up[row].second);
  }

  // The main window plays on while the scores are up.
  testing::ScriptTrip(game.services.script);
  testing::ClickRow(game.Control<QListWidget>(main_window::PlaceList), 0);
  EXPECT_EQ(game.Control<QLabel>(main_window::DayField)->text(), "1");
  game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)))->click();
  EXPECT_EQ(game.Control<QLabel>(main_window::CashField)->text(), "9489");
  EXPECT_TRUE(form->isVisible());

  testing::Find<QPushButton>(*form, high_score_window::OkButton)->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(game.window.ScoreBoard().Window(), nullptr);
  EXPECT_EQ(game.services.script.Dialogs().size(), 3u);  // the win was offered once
}

// The watchers on real timers: the arsenal lands at 420, the Shoot button
// follows the weapons list, and with nothing changing the timers rest.
TEST(WatchersInTheWindow, ActOnChangesAndRestWhileNothingChanges) {
  GameWindow game;
  game.StartAs("x420");
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  auto* shoot = game.Control<QPushButton>(main_window::ShootButton);
  ASSERT_TRUE(Until([&] {
    return weapons->count() == static_cast<int>(ArsenalWeapons.size()) && shoot->isEnabled();
  }));
  EXPECT_EQ(weapons->item(1)->text(), "Gernade Launcher");
  EXPECT_TRUE(weapons->selectedItems().isEmpty());

  // Resting: with the board unchanged the timers stand still, though they
  // would tick at every turn of the loop while running.
  auto* shoot_watcher = game.Control<QTimer>(main_window::ShootTimer);
  EXPECT_TRUE(Until([&] {
    return !shoot_watcher->isActive() &&
           !game.Control<QTimer>(main_window::RankTimer)->isActive() &&
           !game.Control<QTimer>(main_window::ArsenalTimer)->isActive();
  }));
  QSignalSpy ticks(shoot_watcher, &QTimer::timeout);
  for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(ticks.count(), 0);

  // The Shoot watcher is still switched on: a change wakes it.
  game.Board().ClearWeapons();
  EXPECT_TRUE(Until([&] { return !shoot->isEnabled(); }));
  EXPECT_GT(ticks.count(), 0);
}

}  // namespace
}  // namespace brevix
