#pragma once

#include <QKeySequence>
#include <QObject>

#include "core/game_board.h"
#include "design/move_keys.h"

class QWidget;

namespace brevix {

class ListBox;
class NewsAtRest;

// The move keys of the main window, one shortcut for each row of the move
// keys' table, from wherever the focus is in the window. A key acts on its
// control as the player would: it clicks a button, picks in the weapons
// list, or takes the focus to the places. What that sets off is told as any
// click's news is; a key its control refuses changes nothing, and the
// player hears why. Nothing shows a key, or its press.
class MoveKeys : public QObject {
 public:
  MoveKeys(QWidget& window, const GameBoard& board, NewsAtRest& news);

  static QKeySequence Sequence(FunctionKey key);

 private:
  void Press(const MoveKey& key);
  void Pick(ListBox& list, KeyMove move);

  QWidget& window_;
  const GameBoard& board_;
  NewsAtRest& news_;
};

}  // namespace brevix
