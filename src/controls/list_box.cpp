#include "controls/list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include "controls/qt_text.h"

namespace brevix {
namespace {

// The application's style, save for the thickness of scroll bars.
class ScrollBarExtentStyle : public QProxyStyle {
 public:
  ScrollBarExtentStyle(int extent, QObject* owner)
      : QProxyStyle(QApplication::style()->name()), extent_(extent) {
    setParent(owner);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent) return extent_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int extent_;
};

// Rows of one height and no width of their own, so that each takes the
// list's width and the list has nothing to scroll sideways to; each row's
// tooltip is its whole text.
class RowsWithinWidth : public QStyledItemDelegate {
 public:
  RowsWithinWidth(int row_pixels, QObject* owner)
      : QStyledItemDelegate(owner), row_pixels_(row_pixels) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, row_pixels_};
  }
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // A tooltip reads markup; a name shows as typed.
    QToolTip::showText(event->globalPos(),
                       Qt::convertFromPlainText(index.data().toString(), Qt::WhiteSpaceNoWrap),
                       view->viewport(), option.rect);
    return true;
  }

 private:
  int row_pixels_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);  // the board decides the order
  // Entries are cut off at the edge rather than shortened with "...", and
  // the list scrolls sideways, by the pixel, to the end of the longest; so
  // each entry is as wide as its own text.
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(false);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ListBox::SelectionChanged);
}

void ListBox::SetScrollBarExtent(int pixels) {
  auto* style = new ScrollBarExtentStyle(pixels, this);
  horizontalScrollBar()->setStyle(style);
  verticalScrollBar()->setStyle(style);
}

void ListBox::FitEntriesToWidth(int row_pixels) {
  setItemDelegate(new RowsWithinWidth(row_pixels, this));
  setTextElideMode(Qt::ElideRight);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

void ListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  // Qt moves the selection only when the current entry moves. Entering the
  // list makes its first entry current but leaves it unselected, so on a
  // lone entry, or against either end, the key would pick nothing.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (QListWidgetItem* current = currentItem(); current != nullptr && !current->isSelected()) {
        setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
      }
      break;
    default:
      break;
  }
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // A screen reader hears the list as Tab comes into it, and, as from any
  // list box, the entry the focus is on: the one picked, such as the place
  // the player is at, or else the one the arrow keys go on from. Qt names
  // the list itself only after this handler, so the entry is told just
  // after that.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      this, [this] { TellFocusOn(currentRow()); }, Qt::QueuedConnection);
}

void ListBox::TellFocusOn(int row) {
  if (row < 0 || !hasFocus()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

void ListBox::SelectionChanged() {
  if (showing_board_) return;
  const auto rows = selectionModel()->selectedRows();
  const int row = rows.isEmpty() ? -1 : rows.first().row();
  emit Picked(row);
  if (row < 0) return;
  // Qt tells a screen reader of the entry now under the focus only once this
  // handler is done, which after a pick that sets off a trip is the trip's
  // end. Told now, it speaks the entry as the key goes down; Qt's own word
  // later repeats the focus it has, and is not spoken.
  if (QAccessible::isActive()) TellFocusOn(row);
  emit Click();
}

}  // namespace brevix
