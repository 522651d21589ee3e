#include "controls/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QStringList>

namespace brevix {
namespace {

// The announcer as a screen reader sees it: a notification, named by the
// line it said last, with no children and nothing on screen.
class AnnouncerAccessible : public QAccessibleObject {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text text) const override {
    return text == QAccessible::Name ? static_cast<const Announcer*>(object())->Said() : QString();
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
// nothing, so the first to ask is the announcer's own first event, by which
// time the object is whole and qobject_cast knows it.
QAccessibleInterface* AnnouncerFactory(const QString& /*class_name*/, QObject* object) {
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  return nullptr;
}

QString AsSentence(QString line) {
  if (!line.isEmpty() && !QStringLiteral(".!?").contains(line.back())) line += u'.';
  return line;
}

}  // namespace

Announcer::Announcer(QObject* parent) : QObject(parent) {
  static const bool factory_installed = (QAccessible::installFactory(&AnnouncerFactory), true);
  (void)factory_installed;
}

void Announcer::Say(const QStringList& lines) {
  if (lines.isEmpty() || !QAccessible::isActive()) return;  // no screen reader listens
  QStringList sentences;
  for (const QString& line : lines) sentences << AsSentence(line);
  said_ = sentences.join(u' ');
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace brevix
