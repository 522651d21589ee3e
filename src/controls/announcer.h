#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace brevix {

// One line said to a screen reader: a notification, named by the line. It
// is no widget: nothing draws it, nothing focuses it, and a review of the
// window does not come across it.
class Notification : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const QString& Line() const { return line_; }
  // Says `line` now.
  void Show(const QString& line);

 private:
  QString line_;
};

// Says lines to a screen reader without moving the keyboard focus.
//
// Screen readers speak a notification when they are told it has been shown,
// while they pass over the changing text of labels that do not have the
// focus. A screen reader reads a notification's name only when it gets round
// to the event, and of two "shown" events of one notification still waiting
// it drops the earlier; so each line goes to the next of a few
// notifications in turn, and keeps its own text until the screen reader has
// long read it.
//
// The notifications hang from a status bar: a screen reader says the lines
// of a status bar's notifications without calling each a "notification".
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* status_bar);

  // Says `sentences`, each ended as a sentence, in one breath, once what it
  // said before has been said. Without a screen reader listening, it does
  // nothing.
  void Say(const QStringList& sentences);

 private:
  static constexpr int kNotifications = 4;
  std::array<Notification*, kNotifications> notifications_{};
  int next_ = 0;
};

}  // namespace brevix
