#pragma once

#include <QObject>

class QWidget;

namespace brevix {

class Announcer;
class Narrator;
class TimerGate;

// Says the news of the board once the game's timers rest: whatever a change
// set off, the watchers' work included, has happened by then, and the player
// hears it in one go. News waits while a dialog, today's high scores or
// another program has the keyboard: the player hears it on coming back.
class NewsAtRest : public QObject {
 public:
  NewsAtRest(const QWidget& window, Narrator& narrator, Announcer& announcer, TimerGate& timers);
  ~NewsAtRest() override;
  NewsAtRest(const NewsAtRest&) = delete;
  NewsAtRest& operator=(const NewsAtRest&) = delete;

  // The two writes that the board's values cannot show, the message line
  // and the weapons cleared, passed to the narrator as they happen, before
  // the window shows them.
  void MessageWritten();
  void WeaponsCleared();
  // The window has the keyboard again.
  void WindowActivated() { WakeForHeldNews(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SayNews();
  void WakeForHeldNews();

  const QWidget& window_;
  Narrator& narrator_;
  Announcer& announcer_;
  TimerGate& timers_;
  bool held_ = false;  // news not yet said, kept for the player's return
};

}  // namespace brevix
