#include "controls/frame.h"

#include <QAccessibleWidget>

namespace brevix {
namespace {

// Qt asks the factories with each class name of an object in turn, its own
// first: a frame with a role of its own is answered here, any other goes on
// to Qt's group box.
QAccessibleInterface* FrameFactory(const QString& /*class_name*/, QObject* object) {
  auto* frame = qobject_cast<Frame*>(object);
  if (frame == nullptr || !frame->AccessibleRole()) return nullptr;
  return new QAccessibleWidget(frame, *frame->AccessibleRole());
}

}  // namespace

void Frame::SetAccessibleRole(QAccessible::Role role, const QString& name) {
  static const bool factory_installed = (QAccessible::installFactory(&FrameFactory), true);
  (void)factory_installed;
  role_ = role;
  // Qt keeps the interface it made the first time it was asked, perhaps
  // before the frame had its role; then it makes one anew.
  QAccessibleInterface* known = QAccessible::queryAccessibleInterface(this);
  if (known->role() != role) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
  setAccessibleName(name);
}

}  // namespace brevix
