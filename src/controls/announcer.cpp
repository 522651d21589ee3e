#include "controls/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace brevix {
namespace {

// A notification as a screen reader sees it: named by its line, with no
// children and nothing on screen, in the status bar it hangs from.
class NotificationAccessible : public QAccessibleObject {
 public:
  explicit NotificationAccessible(Notification* notification) : QAccessibleObject(notification) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text text) const override {
    return text == QAccessible::Name ? static_cast<const Notification*>(object())->Line()
                                     : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }
};

// Qt asks the factories once per object, the first time anything wants the
// object's interface, and keeps the answer. A QObject's constructor asks
// nothing, so the first to ask is the notification's own first event, by
// which time the object is whole and qobject_cast knows it.
QAccessibleInterface* NotificationFactory(const QString& /*class_name*/, QObject* object) {
  if (auto* notification = qobject_cast<Notification*>(object)) {
    return new NotificationAccessible(notification);
  }
  return nullptr;
}

QString AsSentence(QString line) {
  if (!line.isEmpty() && !QStringLiteral(".!?").contains(line.back())) line += u'.';
  return line;
}

}  // namespace

void Notification::Show(const QString& line) {
  line_ = line;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

Announcer::Announcer(QWidget* status_bar) : QObject(status_bar) {
  static const bool factory_installed = (QAccessible::installFactory(&NotificationFactory), true);
  (void)factory_installed;
  for (Notification*& notification : notifications_) notification = new Notification(status_bar);
}

void Announcer::Say(const QStringList& sentences) {
  if (sentences.isEmpty() || !QAccessible::isActive()) return;  // no screen reader listens
  QStringList ended;
  for (const QString& sentence : sentences) ended << AsSentence(sentence);
  notifications_[next_]->Show(ended.join(u' '));
  next_ = (next_ + 1) % kNotifications;
}

}  // namespace brevix
