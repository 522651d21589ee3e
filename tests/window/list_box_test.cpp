// The list box on its own, offscreen: what keeps the player's pick, how a
// lock hands the focus on and back, and what a screen reader is told as
// the focus comes and goes.

#include "controls/list_box.h"

#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <utility>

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
  QSignalSpy picked(form.list, &ListBox::Picked);
  testing::ClickRow(form.list, 0);
  EXPECT_EQ(picked.count(), 0);
  EXPECT_TRUE(form.list->selectedItems().isEmpty());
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

// A locked list looks just as a disabled one does, in the game's style and
// in one a player may ask for instead: its frame, its entries, its pick and
// no focus, whether the focus is elsewhere or stays in it.
TEST(ListBox, LockedItLooksAsADisabledListDoes) {
  const std::pair<const char*, std::function<void(ListBetweenButtons&)>> focuses[] = {
      {"focus elsewhere", [](ListBetweenButtons& form) { form.after->setFocus(); }},
      {"focus in it from the keyboard",
       [](ListBetweenButtons& form) {
         form.before->setFocus();
         QTest::keyClick(form.before, Qt::Key_Tab);
         ASSERT_TRUE(form.list->hasFocus());
       }},
  };
  for (const char* style_name : {"", "Fusion"}) {  // the game's own, and Qt's other
    for (const auto& [where, focus] : focuses) {
      SCOPED_TRACE(std::string(style_name) + ", " + where);
      const auto drawn = [&](bool locked) {
        ListBetweenButtons form;
        std::unique_ptr<QStyle> style(*style_name ? QStyleFactory::create(style_name) : nullptr);
        if (style) form.list->setStyle(style.get());
        form.list->ShowSelection(1);
        focus(form);
        if (locked) {
          form.list->SetLocked(true);
        } else {
          form.after->setFocus();
          form.list->setEnabled(false);
        }
        QCoreApplication::processEvents();
        return form.list->grab().toImage();
      };
      EXPECT_TRUE(drawn(true) == drawn(false)) << "drawn otherwise than a disabled list";
    }
  }
}

// What is on the screen is what the window would draw afresh, as the focus
// comes in, moves down an entry and leaves: no entry keeps the focus drawn
// once it has moved on.
TEST(ListBox, TheScreenFollowsTheFocus) {
  ListBetweenButtons form;
  const auto on_screen = [&] {
    QCoreApplication::processEvents();
    QImage shown = form.window.backingStore()->handle()->toImage();
    QImage fresh = form.window.grab().toImage();
    shown.setDevicePixelRatio(1);
    fresh.setDevicePixelRatio(1);
    return shown.convertToFormat(QImage::Format_RGB32) ==
           fresh.convertToFormat(QImage::Format_RGB32);
  };
  form.before->setFocus();
  QTest::keyClick(form.before, Qt::Key_Tab);
  EXPECT_TRUE(on_screen()) << "as the focus came in";
  QTest::keyClick(form.list, Qt::Key_Down);
  EXPECT_TRUE(on_screen()) << "as the focus moved down";
  QTest::keyClick(form.list, Qt::Key_Tab);
  ASSERT_TRUE(form.after->hasFocus());
  EXPECT_TRUE(on_screen()) << "once the focus left";
}

// A name too long for its row ends in "...": the row shows how the name
// begins, and the dots at its end sit low, where a letter's strokes reach
// the top.
TEST(ListBox, ANameTooLongForItsRowEndsInDots) {
  ListBetweenButtons form;
  form.list->FitEntriesToWidth(20);
  form.list->ShowInserted(0, QString(80, u'W'));
  QCoreApplication::processEvents();
  const QImage row = form.list->viewport()
                         ->grab(form.list->visualItemRect(form.list->item(0)))
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
  const QRgb paper = row.pixel(0, 0);
  const auto ink = [&](int x, int y) { return qGray(row.pixel(x, y)) + 60 < qGray(paper); };
  int left = -1, right = -1, top = row.height(), bottom = -1;
  for (int x = 0; x < row.width(); ++x) {
    for (int y = 0; y < row.height(); ++y) {
      if (!ink(x, y)) continue;
      if (left < 0) left = x;
      right = x;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(left, 0) << "no text drawn";
  const auto ink_above_middle = [&](int from, int to) {
    for (int x = from; x <= to; ++x) {
      for (int y = top; y < (top + bottom) / 2; ++y) {
        if (ink(x, y)) return true;
      }
    }
    return false;
  };
  const int glyph = QFontMetrics(form.list->font()).horizontalAdvance(u'W');
  EXPECT_TRUE(ink_above_middle(left, left + glyph)) << "the name does not begin the row";
  EXPECT_FALSE(ink_above_middle(right - 2, right)) << "the row ends in a letter, not dots";
}

// Thinner scroll bars keep every other measure of the style.
TEST(ListBox, ThinnerScrollBarsKeepTheStylesOtherMeasures) {
  ListBetweenButtons form;
  form.list->SetScrollBarExtent(7);
  QScrollBar* bar = form.list->verticalScrollBar();
  EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar), 7);
  for (const QStyle::PixelMetric metric :
       {QStyle::PM_ScrollBarSliderMin, QStyle::PM_ScrollView_ScrollBarSpacing,
        QStyle::PM_DefaultFrameWidth}) {
    EXPECT_EQ(bar->style()->pixelMetric(metric, nullptr, bar),
              QApplication::style()->pixelMetric(metric, nullptr, bar))
        << metric;
  }
}

// A key or click that picks the entry a screen reader was last told has the
// focus says so (PickedUnheard), for the focus report repeats what it heard;
// a pick of any other entry tells the focus on it instead. What it was last
// told follows the focus however it came, and is forgotten as it leaves.
TEST(ListBox, APickOfTheEntryTheScreenReaderIsOnSaysItItself) {
  struct Case {
    const char* what;
    std::function<void(ListBetweenButtons&)> arrange, act;
    bool unheard;
    int row = 0;  // the entry the act picks
  };
  const auto tab_in = [](ListBetweenButtons& form) {
    form.before->setFocus();
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCoreApplication::processEvents();
  };
  const auto space = [](ListBetweenButtons& form) { QTest::keyClick(form.list, Qt::Key_Space); };
  const auto click_first = [](ListBetweenButtons& form) { testing::ClickRow(form.list, 0); };
  const Case cases[] = {
      {"Tab back onto the entry it left unpicked",
       [&](ListBetweenButtons& form) {
         tab_in(form);
         QTest::keyClick(form.list, Qt::Key_Tab);
         QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
         QCoreApplication::processEvents();
         ASSERT_TRUE(form.list->hasFocus());
       },
       space, true},
      {"the window gives it the focus, on its first entry",
       [](ListBetweenButtons& form) {
         form.list->setFocus();
         QCoreApplication::processEvents();
       },
       space, true},
      {"the board clears the pick under the focus",
       [&](ListBetweenButtons& form) {
         click_first(form);
         form.list->ShowSelection(std::nullopt);
       },
       [](ListBetweenButtons& form) { QTest::keyClick(form.list, Qt::Key_Down); }, true},
      {"left, then its pick cleared by the board",
       [&](ListBetweenButtons& form) {
         click_first(form);
         QTest::mouseClick(form.after, Qt::LeftButton);
         form.list->ShowSelection(std::nullopt);
       },
       click_first, false},
      {"the board's pick, moved and cleared while the focus was elsewhere",
       [](ListBetweenButtons& form) {
         form.after->setFocus();
         form.list->ShowSelection(0);
         form.list->ShowSelection(std::nullopt);
       },
       click_first, false},
      {"left, then a click on an entry it was never told of",
       [&](ListBetweenButtons& form) {
         form.list->ShowInserted(2, "Harlem");
         click_first(form);
         QTest::mouseClick(form.after, Qt::LeftButton);
       },
       [](ListBetweenButtons& form) { testing::ClickRow(form.list, 2); }, false, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ListBetweenButtons form;
    testing::ScreenReaderEvents heard;
    each.arrange(form);
    QSignalSpy unheard(form.list, &ListBox::PickedUnheard);
    const qsizetype focuses_before = heard.Focuses().size();
    each.act(form);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.list->selectedItems(), QList<QListWidgetItem*>{form.list->item(each.row)});
    EXPECT_EQ(unheard.count(), each.unheard ? 1 : 0);
    if (!each.unheard) {
      EXPECT_TRUE(heard.Focuses().mid(focuses_before).contains(form.list->item(each.row)->text()))
          << heard.Focuses().join(", ").toStdString();
    }
  }
}

// Tab into an empty list tells the list alone; and the list tells its entry
// only to the focus Tab brings: a window or a menu giving the focus back, or
// the game putting it there, leaves the screen reader to read the list.
TEST(ListBox, OnlyTabIntoTheListTellsItsEntry) {
  {
    ListBetweenButtons form;
    form.list->ShowCleared();
    form.list->setAccessibleName("Weapons");
    form.before->setFocus();
    testing::ScreenReaderEvents heard;
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.Focuses(), QStringList{"Weapons"}) << "in an empty list";
  }
  for (const Qt::FocusReason reason :
       {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::OtherFocusReason}) {
    SCOPED_TRACE(reason);
    ListBetweenButtons form;
    form.list->setAccessibleName("Weapons");
    form.list->ShowSelection(1);
    form.after->setFocus();
    testing::ScreenReaderEvents heard;
    form.list->setFocus(reason);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.Focuses(), QStringList{"Weapons"});
  }
}

}  // namespace
}  // namespace brevix
