#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <utility>
#include <vector>

namespace brevix {

// Says a line to a screen reader without moving the keyboard focus.
//
// Screen readers speak a notification when they are told it has been shown,
// while they pass over the changing text of labels that do not have the
// focus. This object is such a notification. It is no widget: nothing draws
// it, nothing focuses it, and a review of the window does not come across
// it. Its accessible name is the line it said last.
//
// A screen reader reads that name only when it gets round to the event, and
// of two "shown" events of one object still waiting it drops the earlier;
// so lines said close together are gathered and said as one.
class Announcer : public QObject {
  Q_OBJECT

 public:
  // Long enough to take in what the game's 1 ms watchers change next.
  static constexpr int kGatherMs = 50;

  explicit Announcer(QObject* parent);

  // Says `line` with whatever else is said within kGatherMs. A later line of
  // the same `topic` in that time takes the earlier one's place. Without a
  // screen reader listening, it does nothing.
  void Say(const QString& topic, const QString& line);
  // While held, lines wait; letting go says them at once.
  void Hold(bool held);

  const QString& Said() const { return said_; }

 private:
  void SayWaitingLines();

  std::vector<std::pair<QString, QString>> waiting_;  // topic, line
  QString said_;
  bool held_ = false;
  QTimer gather_;
};

}  // namespace brevix
