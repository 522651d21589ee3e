/*
 * Carries each write on the game board to the control that shows it. The constructor finds the
 * controls once in the window; after that, one switch turns a field's name and an index into a
 * control update, and the opening display runs through the same switch. A write says only which
 * field changed, and the value is read back from the board, so the board must hold the new value
 * before it reports the write. Button states and the trade buttons' descriptions go through the
 * focus policy.
 */
#include "shell/board_display.h"

#include <QLabel>
#include <QProgressBar>

#include "controls/board_label.h"
#include "controls/child.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "design/main_window_layout.h"
#include "shell/focus_policy.h"

namespace brevix {

// The controls are borrowed from the window, and the board and focus policy are held by reference,
// so all of them must outlive this object's use.
BoardDisplay::BoardDisplay(const QObject& window, const GameBoard& board, FocusPolicy& focus)
    : board_(board),
      focus_(focus),
      cash_field_(&Child<BoardLabel>(window, main_window::CashField)),
      day_field_(&Child<BoardLabel>(window, main_window::DayField)),
      message_line_(&Child<BoardLabel>(window, main_window::MessageField)),
      stage_line_(&Child<BoardLabel>(window, main_window::TripStageField)),
      trip_progress_(&Child<QProgressBar>(window, main_window::TripBar)),
      weapon_list_(&Child<ListBox>(window, main_window::WeaponList)),
      location_list_(&Child<ListBox>(window, main_window::PlaceList)),
      rank_panel_(&Child<QLabel>(window, main_window::RankPanel)),
      name_panel_(&Child<QLabel>(window, main_window::NamePanel)) {
  // The commodity's number indexes both arrays, so a later write for good 3 reaches the fields of
  // frame 3 without a search.
  for (int good = 0; good < kCommodityCount; ++good) {
    price_fields_[good] = &Child<BoardLabel>(window, kGoodsFrames[good].price_field);
    holding_fields_[good] = &Child<BoardLabel>(window, kGoodsFrames[good].holding_field);
  }
}

// Rows and selections of the two lists are not replayed here; they reach the lists only through
// their own writes.
void BoardDisplay::ShowWholeBoard() {
  for (const BoardField field :
       {BoardField::Cash, BoardField::DayCount, BoardField::MessageLine, BoardField::StageLine,
        BoardField::TripProgress, BoardField::RankPanel, BoardField::NamePanel,
        BoardField::LocationListEnabled}) {
    // These fields have a single control each, so the index is ignored.
    FieldWritten(field, 0);
  }
  for (int good = 0; good < kCommodityCount; ++good) {
    FieldWritten(BoardField::Price, good);
    FieldWritten(BoardField::Holding, good);
  }
  for (int button = 0; button < kGameButtonCount; ++button) {
    FieldWritten(BoardField::ButtonEnabled, button);
  }
}

void BoardDisplay::FieldWritten(BoardField field, int index) {
  // The index means a good, a button or a list row depending on the field, so each conversion
  // counts only in the cases that use it.
  const auto good = Commodity(index);
  const auto button = GameButton(index);
  // clang-format off
  switch (field) {
    case BoardField::Cash: cash_field_->Write(ToQString(board_.CashText())); break;
    case BoardField::DayCount: day_field_->Write(NumberText(board_.DayCount())); break;
    case BoardField::Price:
      price_fields_[index]->Write(NumberText(board_.Price(good)));
      // The good's two trade buttons speak its price and holding, so they are described again
      // after either changes.
      focus_.GoodWritten(good);
      break;
    case BoardField::Holding:
      holding_fields_[index]->Write(NumberText(board_.Holding(good)));
      focus_.GoodWritten(good);
      break;
    // The index is both the new row and the entry's place in the board's list.
    case BoardField::WeaponAdded: weapon_list_->ShowInserted(index, Translated(board_.Weapons()[index])); break;
    case BoardField::WeaponsCleared: weapon_list_->ShowCleared(); break;
    case BoardField::WeaponSelection: weapon_list_->ShowSelection(board_.SelectedWeaponIndex()); break;
    case BoardField::LocationAdded: location_list_->ShowInserted(index, ToQString(board_.Locations()[index])); break;
    case BoardField::LocationSelection: location_list_->ShowSelection(board_.SelectedLocationIndex()); break;
    // The board records enabled and the list takes locked, hence the negation.
    case BoardField::LocationListEnabled: location_list_->SetLocked(!board_.LocationListEnabled()); break;
    case BoardField::MessageLine: message_line_->Write(Translated(board_.MessageText())); break;
    case BoardField::StageLine: stage_line_->Write(Translated(board_.StageText())); break;
    case BoardField::TripProgress:
      // The range goes first because QProgressBar ignores a value outside its range: with an old
      // maximum of 10, a new value of 50 out of 100 would be dropped.
      trip_progress_->setRange(TripProgressBar::kMinimum, board_.TripProgress().maximum);
      trip_progress_->setValue(board_.TripProgress().value);
      break;
    case BoardField::RankPanel: rank_panel_->setText(Translated(board_.RankText())); break;
    case BoardField::NamePanel: name_panel_->setText(Translated(board_.NameText())); break;
    // Not set on the button directly, since a button holding the keyboard focus must give it up
    // before it is disabled.
    case BoardField::ButtonEnabled: focus_.SetButtonEnabled(button, board_.ButtonEnabled(button)); break;
  }
  // clang-format on
}

}  // namespace brevix
