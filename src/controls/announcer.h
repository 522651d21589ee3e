#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace brevix {

// Says lines to a screen reader without moving the keyboard focus.
//
// Screen readers speak a notification when they are told it has been shown,
// while they pass over the changing text of labels that do not have the
// focus. This object is such a notification. It is no widget: nothing draws
// it, nothing focuses it, and a review of the window does not come across
// it. Its accessible name is what it said last.
//
// A screen reader reads that name only when it gets round to the event, and
// of two "shown" events of one object still waiting it drops the earlier; so
// lines that belong together are said together, as one.
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QObject* parent);

  // Says `lines`, each as a sentence, in one breath. Without a screen reader
  // listening, it does nothing.
  void Say(const QStringList& lines);

  const QString& Said() const { return said_; }

 private:
  QString said_;
};

}  // namespace brevix
