#pragma once

#include <QObject>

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
// opens: the player hears it on coming back.
class NewsAtRest : public QObject {
 public:
  // Once the news is said, or held, the focus a button let go goes on.
  NewsAtRest(const QWidget& window, Narrator& narrator, Announcer& announcer, TimerGate& timers,
             FocusPolicy& focus);
  ~NewsAtRest() override;
  NewsAtRest(const NewsAtRest&) = delete;
  NewsAtRest& operator=(const NewsAtRest&) = delete;

  // The writes the narrator hears of as they come, each as the window is told
  // of it and before it shows it.
  void MessageWritten();
  void WeaponsCleared();
  void NameWritten();
  // The window has the keyboard again.
  void WindowActivated() { SayHeldNews(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SayNews();
  void SayHeldNews();

  const QWidget& window_;
  Narrator& narrator_;
  Announcer& announcer_;
  TimerGate& timers_;
  FocusPolicy& focus_;
  bool held_ = false;  // for the player's return to the window
};

}  // namespace brevix
