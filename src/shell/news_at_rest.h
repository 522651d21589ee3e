#pragma once

#include <QObject>
#include <QStringList>

#include "core/game_board.h"

class QWidget;

namespace brevix {

class Announcer;
class FocusPolicy;
class Narrator;
class TimerGate;

// Says the news of the board once the game's timers rest: whatever a change
// set off, the watchers' work included, has happened by then, and the player
// hears it in one go. News waits while a dialog, today's high scores or
// another program has the keyboard, and while another window of the game
// opens: the player hears it on coming back. What the player asks to hear
// is said at once.
class NewsAtRest : public QObject, public BoardView {
 public:
  // Once the news is said, or held, the focus a button let go goes on.
  NewsAtRest(const QWidget& window, Narrator& narrator, Announcer& announcer, TimerGate& timers,
             FocusPolicy& focus);
  ~NewsAtRest() override;
  NewsAtRest(const NewsAtRest&) = delete;
  NewsAtRest& operator=(const NewsAtRest&) = delete;

  // Where the player is, in full, for the key that asks for it.
  void SayWhereThePlayerIs();
  // What the player's own move tells and a screen reader would not hear by
  // itself, such as an entry picked again or the menu opened by a key, said
  // at once.
  void SayAtOnce(const QStringList& sentences);
  // The window has the keyboard again.
  void WindowActivated() { WakeForHeldNews(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A write of the message line, or of the player's name as a game starts,
  // is news even when it changes nothing.
  void FieldWritten(BoardField field, int index) override;
  void SayNews();
  void WakeForHeldNews();

  const QWidget& window_;
  Narrator& narrator_;
  Announcer& announcer_;
  TimerGate& timers_;
  FocusPolicy& focus_;
  bool held_ = false;  // news not yet said, kept for the player's return
};

}  // namespace brevix
