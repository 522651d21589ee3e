// The list box on its own, offscreen: what keeps the player's pick, how a
// lock hands the focus on and back, and what a screen reader is told as
// the focus comes and goes.

#include "controls/list_box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "window/window_test_support.h"

namespace brevix {
namespace {

// Two entries in a list with room for more, between two buttons, in the
// active window.
struct ListBetweenButtons {
  QWidget window;
  QPushButton* before = new QPushButton("before", &window);
  ListBox* list = new ListBox(&window);
  QPushButton* after = new QPushButton("after", &window);

  ListBetweenButtons() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(list);
    layout->addWidget(after);
    list->setMinimumHeight(200);
    list->ShowInserted(0, "Bronx");
    list->ShowInserted(1, "Ghetto");
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

// A click on the blank space below the entries, or a Ctrl+click on the
// entry picked, keeps the pick and reports nothing: the player can move
// the pick, never clear it.
TEST(ListBox, ABlankClickOrACtrlClickKeepsThePick) {
  ListBetweenButtons form;
  testing::ClickRow(form.list, 1);
  ASSERT_TRUE(form.list->item(1)->isSelected());
  QSignalSpy picked(form.list, &ListBox::Picked);
  const QRect last = form.list->visualItemRect(form.list->item(1));
  QTest::mouseClick(form.list->viewport(), Qt::LeftButton, {},
                    QPoint(last.center().x(), last.bottom() + 40));
  testing::ClickRow(form.list, 1, Qt::ControlModifier);
  form.list->setFocus();
  QTest::keyClick(form.list, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_TRUE(form.list->item(1)->isSelected());
  EXPECT_EQ(form.list->selectedItems().size(), 1);
  for (const QList<QVariant>& report : picked) EXPECT_EQ(report.at(0).toInt(), 1);
  // One pick at a time: a click on another entry moves it there.
  testing::ClickRow(form.list, 0);
  EXPECT_EQ(form.list->selectedItems(), QList<QListWidgetItem*>{form.list->item(0)});
}

// The board's pick shows on its row even where that row is current but not
// selected, as the first entry is once Tab has come into the list.
TEST(ListBox, ShowsTheBoardsPickOnTheCurrentRowToo) {
  ListBetweenButtons form;
  QSignalSpy picked(form.list, &ListBox::Picked);
  form.list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  ASSERT_FALSE(form.list->item(0)->isSelected());
  form.list->ShowSelection(0);
  EXPECT_TRUE(form.list->item(0)->isSelected());
  // A pick moved by the board leaves one entry picked, the focus on it; and
  // so does one on a row picked already, while the focus is elsewhere.
  form.list->ShowSelection(1);
  EXPECT_EQ(form.list->selectedItems(), QList<QListWidgetItem*>{form.list->item(1)});
  form.list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  form.list->ShowSelection(1);
  EXPECT_EQ(form.list->currentRow(), 1);
  // Cleared, nothing is picked and the focus is on no entry: the next arrow
  // key picks the first.
  form.list->setFocus();
  form.list->ShowSelection(std::nullopt);
  EXPECT_TRUE(form.list->selectedItems().isEmpty());
  EXPECT_EQ(picked.count(), 0);
  QTest::keyClick(form.list, Qt::Key_Down);
  EXPECT_EQ(form.list->selectedItems(), QList<QListWidgetItem*>{form.list->item(0)});
}

// A key against the top, with the focus on an entry other than the pick,
// picks that entry alone; in an empty list a key picks nothing.
TEST(ListBox, AKeyPicksTheEntryUnderTheFocusAlone) {
  ListBetweenButtons form;
  form.list->ShowSelection(1);
  form.list->setFocus();
  form.list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(form.list, Qt::Key_Up);
  EXPECT_EQ(form.list->selectedItems(), QList<QListWidgetItem*>{form.list->item(0)});

  form.list->ShowCleared();
  QSignalSpy picked(form.list, &ListBox::Picked);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_End})
    QTest::keyClick(form.list, key);
  EXPECT_EQ(picked.count(), 0);
}

// Left while locked, by Tab or by a click elsewhere, the list is passed by;
// unlocked, it takes the focus again, from Tab and from a click.
TEST(ListBox, UnlockedItTakesTheFocusAgainHoweverItWasLeft) {
  const std::pair<const char*, std::function<void(ListBetweenButtons&)>> ways_out[] = {
      {"Tab", [](ListBetweenButtons& form) { QTest::keyClick(form.list, Qt::Key_Tab); }},
      {"click", [](ListBetweenButtons& form) { QTest::mouseClick(form.after, Qt::LeftButton); }},
  };
  for (const auto& [way, leave] : ways_out) {
    SCOPED_TRACE(way);
    ListBetweenButtons form;
    form.list->setFocus();
    form.list->SetLocked(true);
    EXPECT_TRUE(form.list->hasFocus());
    leave(form);
    ASSERT_TRUE(form.after->hasFocus());
    QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form.before->hasFocus()) << "a locked list took the focus";

    form.list->SetLocked(true);  // again, as the board may write it
    form.list->SetLocked(false);
    EXPECT_EQ(form.list->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(form.before, Qt::Key_Tab);
    EXPECT_TRUE(form.list->hasFocus());
    form.after->setFocus();
    testing::ClickRow(form.list, 0);
    EXPECT_TRUE(form.list->hasFocus());
  }
}

// Locked while the focus is elsewhere, the list is passed by at once, and
// neither the wheel nor a click moves it; unlocked, Tab comes in again.
TEST(ListBox, LockedWithoutTheFocusIsPassedByAndStill) {
  ListBetweenButtons form;
  for (int row = 2; row < 60; ++row) form.list->ShowInserted(row, QString::number(row));
  QCoreApplication::processEvents();
  ASSERT_GT(form.list->verticalScrollBar()->maximum(), 0);
  form.before->setFocus();
  form.list->SetLocked(true);
  QTest::keyClick(form.before, Qt::Key_Tab);
  EXPECT_TRUE(form.after->hasFocus());
  QWheelEvent wheel(QPointF(20, 20), form.list->viewport()->mapToGlobal(QPointF(20, 20)), {},
                    QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(form.list->viewport(), &wheel);
  EXPECT_EQ(form.list->verticalScrollBar()->value(), 0);
  form.list->SetLocked(false);
  form.before->setFocus();
  QTest::keyClick(form.before, Qt::Key_Tab);
  EXPECT_TRUE(form.list->hasFocus());
}

// Each entry is drawn, in an unlocked list and, greyed, in a locked one; the
// focus shows on the entry it is on.
TEST(ListBox, DrawsItsEntriesAndTheFocus) {
  const auto entries = [](ListBetweenButtons& shown) {
    QCoreApplication::processEvents();
    return shown.list->grab(QRect(0, 0, shown.list->width(), 40)).toImage();
  };
  QImage nothing, nothing_locked;
  {
    ListBetweenButtons empty;
    empty.list->ShowCleared();
    nothing = entries(empty);
    empty.list->SetLocked(true);
    nothing_locked = entries(empty);
  }
  ListBetweenButtons form;
  form.list->ShowSelection(1);
  form.after->setFocus();
  const QImage unfocused = entries(form);
  EXPECT_NE(unfocused, nothing) << "no entry drawn";
  form.before->setFocus();
  QTest::keyClick(form.before, Qt::Key_Tab);  // the focus shows once the keyboard moves it
  ASSERT_TRUE(form.list->hasFocus());
  EXPECT_NE(entries(form), unfocused) << "the focus does not show";
  form.after->setFocus();
  form.list->SetLocked(true);
  const QImage locked = entries(form);
  EXPECT_NE(locked, nothing_locked) << "no entry drawn while locked";
  EXPECT_NE(locked, unfocused) << "a locked list not greyed";
}

// The entry under the focus is told a turn of the event loop after Tab
// comes in; a list Tab has already left by then tells nothing, for the
// focus is elsewhere.
TEST(ListBox, ALateFocusReportIsDroppedOnceTheFocusHasLeft) {
  ListBetweenButtons form;
  form.list->ShowSelection(1);
  form.before->setFocus();
  testing::ScreenReaderEvents heard;
  QTest::keyClick(form.before, Qt::Key_Tab);
  QTest::keyClick(form.list, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.after->hasFocus());
  ASSERT_FALSE(heard.Focuses().isEmpty());
  EXPECT_EQ(heard.Focuses().last(), "after") << heard.Focuses().join(", ").toStdString();
  EXPECT_FALSE(heard.Focuses().contains("Ghetto")) << heard.Focuses().join(", ").toStdString();

  // Staying, it is told.
  QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.Focuses().last(), "Ghetto");
}

}  // namespace
}  // namespace brevix
