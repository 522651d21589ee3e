#pragma once

#include <array>

#include "core/commodity.h"
#include "core/game_board.h"

class QLabel;
class QObject;
class QProgressBar;

namespace brevix {

class BoardLabel;
class FocusPolicy;
class ListBox;

// Shows the board in the main window's controls, each write as it happens,
// in the control that shows its field.
class BoardDisplay : public BoardView {
 public:
  // Finds its controls among the children of `window`.
  BoardDisplay(const QObject& window, const GameBoard& board, FocusPolicy& focus);

  // Shows every field, as the window opens.
  void ShowWholeBoard();

 private:
  void FieldWritten(BoardField field, int index) override;

  const GameBoard& board_;
  FocusPolicy& focus_;
  std::array<BoardLabel*, kCommodityCount> price_fields_{};
  std::array<BoardLabel*, kCommodityCount> holding_fields_{};
  BoardLabel* cash_field_ = nullptr;
  BoardLabel* day_field_ = nullptr;
  BoardLabel* message_line_ = nullptr;
  BoardLabel* stage_line_ = nullptr;
  QProgressBar* trip_progress_ = nullptr;
  ListBox* weapon_list_ = nullptr;
  ListBox* location_list_ = nullptr;
  QLabel* rank_panel_ = nullptr;
  QLabel* name_panel_ = nullptr;
};

}  // namespace brevix
