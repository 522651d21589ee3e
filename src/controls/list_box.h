#pragma once

#include <QListWidget>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/game_text.h"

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

  // Locks the list, or unlocks it. Locked, it looks just as a disabled list
  // does and takes no click and no key, yet keeps the keyboard focus: a
  // disabled list would hand the focus on, and a screen reader would then
  // name the list and its entry all over again when it came back.
  void SetLocked(bool locked);
  bool IsLocked() const { return locked_; }

  // Makes both scroll bars `pixels` thick, for a list too small for the
  // style's own.
  void SetScrollBarExtent(int pixels);

  // Shows the entries in rows `row_pixels` high and no wider than the list,
  // which then never scrolls sideways: a name too long for its row ends in
  // "...", and shows whole in its tooltip.
  void FitEntriesToWidth(int row_pixels);

  // Names each entry for a screen reader with whether it is the one picked,
  // from now on.
  struct PickWords {
    GameWords picked, not_picked;  // each puts the entry's text in for its %1
    GameWords unnamed;             // the text of an entry that has none
  };
  void NameEntriesByPick(const PickWords& words);
  // An entry as a screen reader hears it.
  QString Spoken(int row) const;

  // Has a screen reader hear the list described by `words` while it holds no
  // entry, as it hears the entries' count otherwise.
  void DescribeWhenEmpty(const GameWords& words);

 signals:
  // The player selected `row`: first reported into the board...
  void Picked(int row);
  // ...then raised as the list's Click event.
  void Click();
  // The player picked the entry the focus was on already, or a key picked
  // again the one picked: a screen reader, told of the focus already, hears
  // nothing of it by itself.
  void PickedUnheard(int row);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool viewportEvent(QEvent* event) override;
  void initViewItemOption(QStyleOptionViewItem* option) const override;
  void initStyleOption(QStyleOptionFrame* option) const override;

 private:
  void SelectionChanged();
  // Tells a screen reader that the focus is on `row` of the list.
  void TellFocusOn(int row);
  void MarkPicked();
  void DescribeEmptiness();

  static constexpr int kNoRow = -1;
  bool showing_board_ = false;
  bool locked_ = false;
  Qt::FocusPolicy unlocked_focus_policy_ = Qt::StrongFocus;
  std::optional<PickWords> pick_words_;
  std::optional<GameWords> empty_words_;
  QString described_;  // the list's own description, while it holds entries
  // The entry a screen reader was last told has the focus, and the one it
  // had been told of when the key or click now handled came in.
  int told_row_ = kNoRow;
  std::optional<int> told_before_input_;
  bool picked_by_key_ = false;  // whether the key now handled has picked
};

}  // namespace brevix
