#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/game_board.h"
#include "support/board_printers.h"

namespace brevix::testing {

// Records every write the board reports, in order. `on_cash` stands in for
// the cash label's change notification where a test wires one.
class BoardLog : public BoardView {
 public:
  using Write = std::pair<BoardField, int>;

  void FieldWritten(BoardField field, int index) override {
    writes.emplace_back(field, index);
    if (field == BoardField::Cash && on_cash) on_cash();
  }

  std::size_t Count(BoardField field) const {
    std::size_t count = 0;
    for (const auto& write : writes) count += write.first == field ? 1 : 0;
    return count;
  }

  std::vector<Write> writes;
  std::function<void()> on_cash;
};

}  // namespace brevix::testing
