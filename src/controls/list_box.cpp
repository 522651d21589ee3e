#include "controls/list_box.h"

#include <QScopedValueRollback>

#include "controls/qt_text.h"

namespace brevix {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);  // the board decides the order
  setUniformItemSizes(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ListBox::SelectionChanged);
}

void ListBox::ShowSelection(std::optional<std::size_t> row) {
  const QScopedValueRollback guard(showing_board_, true);
  if (!row) {
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::Clear);
    return;
  }
  const int shown = static_cast<int>(*row);
  if (currentRow() != shown || !item(shown)->isSelected()) {
    setCurrentRow(shown, QItemSelectionModel::ClearAndSelect);
  }
}

void ListBox::ShowInserted(int row, std::string_view text) {
  const QScopedValueRollback guard(showing_board_, true);
  insertItem(row, ToQString(text));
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
