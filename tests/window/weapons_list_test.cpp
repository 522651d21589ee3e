// The weapons list in the real window, offscreen: what it shows of the
// weapons held, how its scroll bar looks and answers the mouse, and what a
// screen reader reads. Run at scale 1 and again at QT_SCALE_FACTOR=2, where
// the list must look and behave the same.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "core/watchers.h"
#include "support/in_english.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

// The list's designed box, 1455 x 645 twips, holds three rows of 13 px
// inside its sunken frame.
constexpr int kRowPixels = 13;
constexpr int kRowsShown = 3;
const std::vector<std::string> kArsenal = testing::InEnglish(ArsenalWeapons);
const int kArsenalSize = static_cast<int>(kArsenal.size());
// The row at the top once the list is scrolled to its end.
const int kTopRowAtTheEnd = kArsenalSize - kRowsShown;

QListWidget* Weapons(GameWindow& game) {
  return game.Control<QListWidget>(main_window::WeaponList);
}

// A game holding the arsenal, as "x420" at the name prompt gives it.
void StartWithTheArsenal(GameWindow& game) {
  game.StartAs("x420");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  game.Settle();
  ASSERT_EQ(Weapons(game)->count(), kArsenalSize);
  QApplication::processEvents();  // the list lays its new entries out
}

// Clicks as the player's mouse does, at `spot` in `over`: on whatever is on
// top there in the window, a scroll bar included.
void ClickAsThePlayerDoes(GameWindow& game, QWidget* over, QPoint spot) {
  const QPoint in_window = over->mapTo(&game.window, spot);
  QWidget* target = game.window.childAt(in_window);
  ASSERT_NE(target, nullptr);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&game.window, in_window));
}

// The middle of the left part of a shown row, where a player clicks a name.
QPoint RowSpot(int shown_row) { return {20, shown_row * kRowPixels + kRowPixels / 2}; }

QStyleOptionSlider BarOption(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  return option;
}

QRect BarPart(QScrollBar* bar, QStyle::SubControl part) {
  const QStyleOptionSlider option = BarOption(bar);
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// A sideways scroll bar across the bottom once hid the third row, so a
// click there hit the bar. Each of the three rows now takes the click that
// lands on it, and picks its weapon.
TEST(WeaponsList, AClickOnEachOfTheThreeRowsPicksItsWeapon) {
  GameWindow game;
  StartWithTheArsenal(game);
  QListWidget* weapons = Weapons(game);
  for (int row = 0; row < kRowsShown; ++row) {
    SCOPED_TRACE(kArsenal[row]);
    ClickAsThePlayerDoes(game, weapons->viewport(), RowSpot(row));
    EXPECT_EQ(game.Board().SelectedWeapon().English(), kArsenal[row]);
  }
}

// Three whole rows fill the box, whatever the names, and the list never
// scrolls sideways, not even out of sight: a row is as wide as the list.
TEST(WeaponsList, ShowsThreeWholeRowsAndNoSidewaysBar) {
  const std::vector<std::vector<std::string>> cases = {
      {"Uzi", "Gernade Launcher"},
      kArsenal,
      {"A launcher of grenades much too long for any list", "Uzi", "Tech-9", "Bat"},
  };
  GameWindow game;
  game.StartAs("Guest");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  QListWidget* weapons = Weapons(game);
  EXPECT_EQ(weapons->size(), QSize(97, 43));
  for (const std::vector<std::string>& names : cases) {
    SCOPED_TRACE(names.front());
    game.Board().ClearWeapons();
    for (const std::string& name : names) game.Board().AppendWeapon(Text::AsIs(name));
    weapons->scrollToItem(weapons->item(weapons->count() - 1));

    EXPECT_EQ(weapons->viewport()->height(), kRowsShown * kRowPixels);
    const int shown = std::min<int>(kRowsShown, weapons->count());
    const int top = weapons->indexAt({0, 0}).row();
    for (int row = top; row < top + shown; ++row) {
      EXPECT_EQ(weapons->visualItemRect(weapons->item(row)),
                QRect(0, (row - top) * kRowPixels, weapons->viewport()->width(), kRowPixels))
          << "row " << row;
    }
    EXPECT_FALSE(weapons->horizontalScrollBar()->isVisible());
    EXPECT_EQ(weapons->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(weapons->verticalScrollBar()->isVisible(), weapons->count() > kRowsShown);
  }
}

// With more weapons than rows, the up-down bar has its two arrows, square
// and whole, and a slider between them that the player can drag to the end
// of the list.
TEST(WeaponsList, UpDownBarHasArrowsAndASliderToDrag) {
  GameWindow game;
  StartWithTheArsenal(game);
  QListWidget* weapons = Weapons(game);
  QScrollBar* bar = weapons->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->height(), weapons->viewport()->height());

  const QRect up = BarPart(bar, QStyle::SC_ScrollBarSubLine);
  const QRect down = BarPart(bar, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(up, QRect(0, 0, bar->width(), bar->width()));
  EXPECT_EQ(down, QRect(0, bar->height() - bar->width(), bar->width(), bar->width()));
  const QRect slider = BarPart(bar, QStyle::SC_ScrollBarSlider);
  ASSERT_FALSE(slider.isEmpty());
  EXPECT_GE(slider.top(), up.bottom() + 1);
  EXPECT_LE(slider.bottom(), down.top() - 1);
  EXPECT_LT(slider.height(), down.top() - up.bottom() - 1) << "a slider with no room to move";

  QTest::mousePress(bar, Qt::LeftButton, {}, slider.center());
  QTest::mouseMove(bar, {slider.center().x(), down.top()});
  QTest::mouseRelease(bar, Qt::LeftButton, {}, {slider.center().x(), down.top()});
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(weapons->indexAt(RowSpot(0)).row(), kTopRowAtTheEnd);
  EXPECT_EQ(weapons->indexAt(RowSpot(kRowsShown - 1)).row(), kArsenalSize - 1);
}

// The arrow keys go on picking from a pick by the mouse, and bring each
// weapon they pick into view as a whole row.
TEST(WeaponsList, ArrowKeysPickAndScrollByWholeRows) {
  GameWindow game;
  StartWithTheArsenal(game);
  QListWidget* weapons = Weapons(game);
  ClickAsThePlayerDoes(game, weapons->viewport(), RowSpot(0));
  for (int row = 1; row < kArsenalSize; ++row) {
    SCOPED_TRACE(kArsenal[row]);
    QTest::keyClick(weapons, Qt::Key_Down);
    EXPECT_EQ(game.Board().SelectedWeapon().English(), kArsenal[row]);
    EXPECT_TRUE(weapons->viewport()->rect().contains(weapons->visualItemRect(weapons->item(row))));
  }
  EXPECT_EQ(weapons->indexAt(RowSpot(0)).row(), kTopRowAtTheEnd);
}

// A name too long for its row ends in "..." on screen, but the player
// resting the pointer on it sees it whole, exactly as typed, and a screen
// reader hears it whole, and whether it is picked.
TEST(WeaponsList, EveryNameIsWholeInItsTooltipAndToAScreenReader) {
  GameWindow game;
  StartWithTheArsenal(game);
  game.Board().AppendWeapon(Text::AsIs("<b>Bazooka</b> with a very long barrel"));
  QListWidget* weapons = Weapons(game);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(weapons);
  for (int row = 0; row < weapons->count(); ++row) {
    const QString name = weapons->item(row)->text();
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(reader->child(row)->text(QAccessible::Name), name + ", not picked");

    weapons->scrollToItem(weapons->item(row));
    const QPoint spot = weapons->visualItemRect(weapons->item(row)).center();
    QHelpEvent rest(QEvent::ToolTip, spot, weapons->viewport()->mapToGlobal(spot));
    QApplication::sendEvent(weapons->viewport(), &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), name);
    QToolTip::hideText();
  }
}

}  // namespace
}  // namespace brevix
