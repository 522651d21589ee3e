// The weapons list in the real window, offscreen: what it shows of the
// weapons held, how its scroll bars look, and what a screen reader reads.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

// The weapons list cuts long names off at its edge and scrolls sideways to
// their end; the names are read whole; the scroll bars keep square arrows.
TEST(WeaponsList, ShowsLongNamesWholeBySideways) {
  GameWindow game;
  game.StartAs("x420");  // the arsenal: Bazooka, Gernade Launcher, ...
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  auto* weapons = game.Control<QListWidget>("List1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return weapons->count() == 5; }));
  EXPECT_EQ(weapons->size(), QSize(97, 43));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(weapons);
  for (int row = 0; row < weapons->count(); ++row) {
    const QString name = weapons->item(row)->text();
    SCOPED_TRACE(name.toStdString());
    EXPECT_GE(weapons->visualItemRect(weapons->item(row)).width(),
              weapons->fontMetrics().horizontalAdvance(name));
    EXPECT_EQ(reader->child(row)->text(QAccessible::Name), name);
  }
  QScrollBar* sideways = weapons->horizontalScrollBar();
  ASSERT_TRUE(sideways->isVisible());
  sideways->setValue(sideways->maximum());
  EXPECT_LE(weapons->visualItemRect(weapons->item(1)).right(), weapons->viewport()->width());

  QScrollBar* up_down = weapons->verticalScrollBar();
  ASSERT_TRUE(up_down->isVisible());
  QStyleOptionSlider bar;
  bar.initFrom(up_down);
  bar.orientation = Qt::Vertical;
  bar.minimum = up_down->minimum();
  bar.maximum = up_down->maximum();
  bar.pageStep = up_down->pageStep();
  for (const auto arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    const QRect button =
        up_down->style()->subControlRect(QStyle::CC_ScrollBar, &bar, arrow, up_down);
    EXPECT_EQ(button.height(), up_down->width());
  }
}

// A long name after a short one: the two entries and the sideways bar fit
// the box without an up-down bar.
TEST(WeaponsList, TwoEntriesAndTheSidewaysBarFitTheBox) {
  GameWindow game;
  game.StartAs("Guest");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  game.Board().AppendWeapon("Uzi");
  game.Board().AppendWeapon("Gernade Launcher");
  auto* weapons = game.Control<QListWidget>("List1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return weapons->horizontalScrollBar()->isVisible(); }));
  EXPECT_FALSE(weapons->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace brevix
