#include "controls/list_box.h"

namespace brevix {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);  // the board decides the order
  setUniformItemSizes(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ListBox::SelectionChanged);
}

void ListBox::ShowSelection(int row) {
  const QScopedValueRollback guard(showing_board_, true);
  if (row < 0) {
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::Clear);
  } else if (currentRow() != row || !item(row)->isSelected()) {
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
}

void ListBox::ShowInserted(int row, const QString& text) {
  const QScopedValueRollback guard(showing_board_, true);
  insertItem(row, text);
}

void ListBox::ShowCleared() {
  const QScopedValueRollback guard(showing_board_, true);
  clear();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  // A click on empty space or a Ctrl+click on the selected entry would leave
  // nothing selected; keep the selection instead.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const auto command = QListWidget::selectionCommand(index, event);
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return command;
}

void ListBox::SelectionChanged() {
  if (showing_board_) return;
  const auto rows = selectionModel()->selectedRows();
  const int row = rows.isEmpty() ? -1 : rows.first().row();
  emit Picked(row);
  if (row >= 0) emit Click();
}

}  // namespace brevix
