#pragma once

#include <QListWidget>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brevix {

// A single-selection list that reports the player's own selections and
// nothing else. Once an entry is selected the player can move the selection
// but not clear it, as in a classic list box; and the arrow keys always pick
// the entry they land on, a lone one included.
class ListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Shows a selection the board made, or none; raises no event.
  void ShowSelection(std::optional<std::size_t> row);
  void ShowInserted(int row, const QString& text);
  void ShowCleared();

  // Makes both scroll bars `pixels` thick, for a list too small for the
  // style's own.
  void SetScrollBarExtent(int pixels);

  // Shows the entries in rows `row_pixels` high and no wider than the list,
  // which then never scrolls sideways: a name too long for its row ends in
  // "...", and shows whole in its tooltip.
  void FitEntriesToWidth(int row_pixels);

 signals:
  // The player selected `row`: first reported into the board...
  void Picked(int row);
  // ...then raised as the list's Click event.
  void Click();

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void SelectionChanged();
  // Tells a screen reader that the focus is on `row` of the list.
  void TellFocusOn(int row);

  bool showing_board_ = false;
};

}  // namespace brevix
