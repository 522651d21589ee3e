#include "shell/move_keys.h"

#include <QAction>
#include <QPushButton>
#include <QSignalBlocker>

#include "controls/child.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "shell/news_at_rest.h"

namespace brevix {

MoveKeys::MoveKeys(QWidget& window, const GameBoard& board, NewsAtRest& news)
    : QObject(&window), window_(window), board_(board), news_(news) {
  for (const MoveKey& key : kMoveKeys) {
    auto* shortcut = new QAction(&window);
    shortcut->setObjectName(QStringLiteral("MoveKey") + Sequence(key.key).toString());
    shortcut->setShortcut(Sequence(key.key));
    window.addAction(shortcut);
    // The keys' own: a key acts on its control, whose click or pick the
    // wiring carries on as the player's.
    connect(shortcut, &QAction::triggered, this, [this, &key] { Press(key); });
  }
}

QKeySequence MoveKeys::Sequence(FunctionKey key) {
  const auto function_key = Qt::Key(Qt::Key_F1 + key.number - 1);
  return QKeySequence(key.shift ? Qt::ShiftModifier | function_key : QKeyCombination(function_key));
}

void MoveKeys::Press(const MoveKey& key) {
  if (const std::optional<GameWords> why = WhyRefused(board_, key)) {
    news_.SayAtOnce({Translated(*why)});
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
    case KeyMove::Focus: {
      ListBox& list = Child<ListBox>(window_, key.control);
      // Already there, the focus does not move and a screen reader would
      // say nothing: the entry the player is on is said instead.
      if (list.hasFocus() && list.currentRow() >= 0) {
        news_.SayAtOnce({list.Spoken(list.currentRow())});
      } else {
        list.setFocus(Qt::TabFocusReason);
      }
      return;
    }
  }
}

// Picks as a player's key in the list does, so that the list reports the
// pick into the board; from the last entry the next is the first, and with
// none picked, the first or the last. The player hears the weapon picked
// once.
void MoveKeys::Pick(ListBox& list, KeyMove move) {
  const int count = list.count();
  if (count == 0) return;
  const QList<QListWidgetItem*> picked_now = list.selectedItems();
  const int picked = picked_now.isEmpty() ? -1 : list.row(picked_now.first());
  int row = 0;
  if (move == KeyMove::PickNext) {
    row = picked < 0 ? 0 : (picked + 1) % count;
  } else {
    row = picked < 0 ? count - 1 : (picked - 1 + count) % count;
  }
  if (list.hasFocus()) {
    // In the list the focus moves onto the pick, which tells a screen reader
    // of it, as the list's own keys do; or, on the entry it is on, the list
    // says the pick itself. Only a pick of the entry picked says nothing.
    const bool picked_again = row == picked && row == list.currentRow();
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    if (picked_again) news_.SayAtOnce({list.Spoken(row)});
    return;
  }
  // Elsewhere the focus stays where it is. Qt's list tells a screen reader
  // that the focus is on each new current entry, focus or not, which would
  // say the pick twice and take the screen reader's focus away from the
  // player's: the pick becomes current unannounced, before it is picked,
  // so that the board showing the pick leaves the list as it is.
  const QModelIndex entry = list.model()->index(row, 0);
  {
    const QSignalBlocker unannounced(list.selectionModel());
    list.selectionModel()->setCurrentIndex(entry, QItemSelectionModel::NoUpdate);
  }
  list.selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect);
  list.scrollTo(entry);
  news_.SayAtOnce({list.Spoken(row)});
}

}  // namespace brevix
