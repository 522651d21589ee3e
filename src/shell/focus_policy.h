#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/game_board.h"

class QPushButton;

namespace brevix {

class Narrator;

// Where the keyboard focus may go in the main window. A key pressed twice on
// a button that trades trades twice, so the focus is never handed to one.
// A trade button describes its good's price and holding as the board has
// them, at every moment: a screen reader reads it as the button takes the
// focus, and whenever the player asks.
class FocusPolicy : public QObject {
 public:
  using Buttons = std::array<QPushButton*, kGameButtonCount>;

  FocusPolicy(const QWidget& window, const Buttons& buttons, const Narrator& narrator);

  // The one place that enables and disables the buttons. A button gives up
  // the keyboard focus before it goes grey, rather than leave Qt to hand it
  // to the next control in the tab order: after Punch that would be Buy of
  // Weed, where a second Space spends. A button the player pressed and
  // that goes grey, as Punch does, lets the focus go at once and hands it on
  // only once the news of the press has been said: a screen reader says
  // what the punch did before where the focus went.
  void SetButtonEnabled(GameButton button, bool enabled);
  // The news has been said: the focus a button let go goes on.
  void NewsSaid();
  // The good's price or holding was written: its two buttons describe it anew.
  void GoodWritten(Commodity good);

 private:
  void MoveFocusOff(const QWidget& control);
  bool TakesFocusSafely(const QWidget& control) const;
  bool IsTradeButton(const QWidget& control) const;
  void Describe(GameButton button);

  const QWidget& window_;
  Buttons buttons_;
  const Narrator& narrator_;
  QPointer<QWidget> let_go_;  // the button that let the focus go, until it goes on
};

}  // namespace brevix
