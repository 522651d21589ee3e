#include "shell/move_keys.h"

#include <QAction>
#include <QPushButton>

#include "controls/announcer.h"
#include "controls/child.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"

namespace brevix {

MoveKeys::MoveKeys(QWidget& window, const GameBoard& board, Announcer& announcer)
    : QObject(&window), window_(window), board_(board), announcer_(announcer) {
  for (const MoveKey& key : kMoveKeys) {
    auto* shortcut = new QAction(&window);
    shortcut->setObjectName(QStringLiteral("MoveKey") + Sequence(key.key).toString());
    shortcut->setShortcut(Sequence(key.key));
    window.addAction(shortcut);
    connect(shortcut, &QAction::triggered, this, [this, &key] { Press(key); });
  }
}

QKeySequence MoveKeys::Sequence(FunctionKey key) {
  const auto function_key = Qt::Key(Qt::Key_F1 + key.number - 1);
  return QKeySequence(key.shift ? Qt::ShiftModifier | function_key : QKeyCombination(function_key));
}

void MoveKeys::Press(const MoveKey& key) {
  if (const std::optional<GameWords> why = WhyRefused(board_, key)) {
    announcer_.Say({Translated(*why)});
    return;
  }
  switch (key.move) {
    case KeyMove::Click:
      // The button's own click, which the event wiring runs as any other;
      // a disabled button takes none.
      Child<QPushButton>(window_, key.control).click();
      return;
    case KeyMove::PickNext:
    case KeyMove::PickPrevious:
      Pick(Child<ListBox>(window_, key.control), key.move);
      return;
    case KeyMove::Focus:
      Child<ListBox>(window_, key.control).setFocus(Qt::TabFocusReason);
      return;
  }
}

// Picks as a player's key in the list does, so that the list reports the
// pick into the board; from the last entry the next is the first, and with
// none picked, the first or the last.
void MoveKeys::Pick(ListBox& list, KeyMove move) {
  const int count = list.count();
  if (count == 0) return;
  const int picked = list.selectedItems().isEmpty() ? -1 : list.row(list.selectedItems().first());
  int row = 0;
  if (move == KeyMove::PickNext) {
    row = picked < 0 ? 0 : (picked + 1) % count;
  } else {
    row = picked < 0 ? count - 1 : (picked - 1 + count) % count;
  }
  // In the list, the focus moving onto the pick tells a screen reader of it,
  // as the list's own keys do; elsewhere, or on the one already picked,
  // nothing would.
  const bool told_by_focus = list.hasFocus() && row != list.currentRow();
  list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  if (!told_by_focus) announcer_.Say({list.Spoken(row)});
}

}  // namespace brevix
