// The lists as the player sees them.

#include "shell/list_box.h"

#include <gtest/gtest.h>

#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

#include "window/window_test_support.h"

namespace brevix {
namespace {

// The list draws its entries from pictures it keeps. A picture that went
// stale, or that came out different from drawing in place, would show as a
// difference from the same list drawn by Qt's own delegate.
TEST(ListBox, EntriesLookAsQtWouldDrawThemInEveryState) {
  QWidget window;
  ListBox list(&window);
  list.setGeometry(4, 20, 97, 43);
  for (const char* weapon : {"Bat", "Gernade Launcher", "Flame Thrower", "Sawed Off", "Pistol"}) {
    list.ShowInserted(list.count(), weapon);
  }
  window.resize(120, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const std::pair<const char*, std::function<void()>> states[] = {
      {"as listed", [] {}},
      {"entry chosen", [&] { list.ShowSelection(1); }},
      {"with the focus", [&] { list.setFocus(); }},
      {"greyed out", [&] { list.setEnabled(false); }},
      {"back again, scrolled",
       [&] {
         list.setEnabled(true);
         list.ShowSelection(4);
       }},
      {"entry renamed", [&] { list.item(4)->setText("Uzi"); }},
  };
  for (const auto& [name, change] : states) {
    SCOPED_TRACE(name);
    change();
    const QImage kept = list.grab().toImage();
    QAbstractItemDelegate* game_delegate = list.itemDelegate();
    QStyledItemDelegate qt_delegate;
    list.setItemDelegate(&qt_delegate);
    const QImage drawn_by_qt = list.grab().toImage();
    list.setItemDelegate(game_delegate);
    EXPECT_EQ(kept, drawn_by_qt);
    EXPECT_EQ(list.grab().toImage(), kept);  // again, from the pictures
  }
}

}  // namespace
}  // namespace brevix
