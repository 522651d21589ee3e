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

// Draws an entry as the list's style does; an entry of a disabled or locked
// list never shows the focus or the pointer, as one that cannot take them.
class EntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (option.state & QStyle::State_Enabled) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem idle = option;
    idle.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(painter, idle, index);
  }
};

// Rows of one height and no width of their own, so that each takes the
// list's width and the list has nothing to scroll sideways to; each row's
// tooltip is its whole text.
class RowsWithinWidth : public EntryDelegate {
 public:
  RowsWithinWidth(int row_pixels, QObject* owner) : EntryDelegate(owner), row_pixels_(row_pixels) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, row_pixels_};
  }
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
      return EntryDelegate::helpEvent(event, view, option, index);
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

// What a locked list turns away: everything the pointer does to it.
bool IsPointerEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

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
  setItemDelegate(new EntryDelegate(this));
  // The list's own: it turns Qt's selection into the player's picks, which
  // the wiring carries on.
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
  MarkPicked();
  DescribeEmptiness();
}

void ListBox::ShowCleared() {
  const QScopedValueRollback guard(showing_board_, true);
  clear();
  DescribeEmptiness();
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

void ListBox::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  // The parts Qt paints as disabled on their own; the frame and the entries
  // follow initStyleOption and initViewItemOption.
  viewport()->setEnabled(!locked);
  verticalScrollBar()->setEnabled(!locked);
  horizontalScrollBar()->setEnabled(!locked);
  // Locked, the list takes no focus from Tab or a click, as a disabled list
  // does; but the focus already in it stays.
  if (!locked) {
    setFocusPolicy(unlocked_focus_policy_);
  } else {
    unlocked_focus_policy_ = focusPolicy();
    if (!hasFocus()) setFocusPolicy(Qt::NoFocus);
  }
  update();
}

void ListBox::NameEntriesByPick(const PickWords& words) {
  pick_words_ = words;
  MarkPicked();
}

void ListBox::DescribeWhenEmpty(const GameWords& words) {
  empty_words_ = words;
  described_ = accessibleDescription();
  DescribeEmptiness();
}

// Told only when it changes, so that a write of the board that leaves the
// list as full or as empty as it was raises no event.
void ListBox::DescribeEmptiness() {
  if (!empty_words_) return;
  const QString description = count() == 0 ? Translated(*empty_words_) : described_;
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

QString ListBox::Spoken(int row) const {
  const QListWidgetItem* entry = item(row);
  if (entry == nullptr) return {};
  const QVariant spoken = entry->data(Qt::AccessibleTextRole);
  return spoken.isValid() ? spoken.toString() : entry->text();
}

// Each entry's name for a screen reader says whether it is the one picked,
// so that moving onto an entry says so.
void ListBox::MarkPicked() {
  if (!pick_words_) return;
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* entry = item(row);
    const QString name = entry->text().isEmpty() ? Translated(pick_words_->unnamed) : entry->text();
    const QString spoken =
        Translated(entry->isSelected() ? pick_words_->picked : pick_words_->not_picked, {name});
    if (entry->data(Qt::AccessibleTextRole).toString() != spoken) {
      entry->setData(Qt::AccessibleTextRole, spoken);
    }
  }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (locked_) {
    event->ignore();
    return;
  }
  const QScopedValueRollback<std::optional<int>> told(told_before_input_, told_row_);
  const QScopedValueRollback<bool> picking(picked_by_key_, false);
  QListWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
      break;
    default:
      return;
  }
  QListWidgetItem* current = currentItem();
  if (current == nullptr) return;
  // Qt moves the selection only when the current entry moves. Entering the
  // list makes its first entry current but leaves it unselected, so on a
  // lone entry, or against either end, the key would pick nothing.
  if (!current->isSelected()) setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
  // Against either end, or on the entry picked, the key picks that entry
  // again: a screen reader says so, as for any other pick.
  if (!picked_by_key_ && QAccessible::isActive()) emit PickedUnheard(currentRow());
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

void ListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  told_row_ = kNoRow;
  // Left by the player, a locked list is passed by as a disabled one is,
  // until unlocked; a dialog or a menu gives the focus back to it.
  const Qt::FocusReason reason = event->reason();
  if (locked_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    setFocusPolicy(Qt::NoFocus);
  }
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  if (locked_) {
    event->ignore();
    return;
  }
  const QScopedValueRollback<std::optional<int>> told(told_before_input_, told_row_);
  QListWidget::mousePressEvent(event);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListWidget::currentChanged(current, previous);  // tells a screen reader of the focus
  if (QAccessible::isActive() && hasFocus() && current.isValid()) told_row_ = current.row();
}

bool ListBox::viewportEvent(QEvent* event) {
  if (locked_ && IsPointerEvent(event->type())) return true;
  return QListWidget::viewportEvent(event);
}

void ListBox::initViewItemOption(QStyleOptionViewItem* option) const {
  QListWidget::initViewItemOption(option);
  if (!locked_) return;
  // Drawn as a disabled list's entries: none has the focus, and none is
  // drawn as in the active window.
  option->state &= ~(QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus);
  option->palette.setCurrentColorGroup(QPalette::Disabled);
  // The style fills the pick's row by whether the list itself is enabled,
  // which a locked one is, and so as in an inactive window: that fill is a
  // disabled list's here.
  option->palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                           option->palette.brush(QPalette::Disabled, QPalette::Highlight));
}

void ListBox::initStyleOption(QStyleOptionFrame* option) const {
  QListWidget::initStyleOption(option);
  if (!locked_) return;
  option->state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver);
  option->palette.setCurrentColorGroup(QPalette::Disabled);
}

void ListBox::TellFocusOn(int row) {
  if (row < 0 || !hasFocus()) return;
  told_row_ = row;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

void ListBox::SelectionChanged() {
  MarkPicked();
  if (showing_board_) return;
  picked_by_key_ = true;
  const auto rows = selectionModel()->selectedRows();
  const int row = rows.isEmpty() ? kNoRow : rows.first().row();
  emit Picked(row);
  if (row < 0) return;
  if (QAccessible::isActive()) {
    // A screen reader hears of an entry when told the focus is on it, and
    // not again while it stays there.
    if (row == told_before_input_.value_or(told_row_)) {
      emit PickedUnheard(row);
    } else {
      // Qt tells a screen reader of the entry now under the focus only once
      // this handler is done, which after a pick that sets off a trip is the
      // trip's end. Told now, it speaks the entry as the key goes down; Qt's
      // own word later repeats the focus it has, and is not spoken.
      TellFocusOn(row);
    }
  }
  emit Click();
}

}  // namespace brevix
