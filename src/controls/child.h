#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include "controls/qt_text.h"
#include "design/control_name.h"

namespace brevix {

// The control of type `Control` named `name` among the children of
// `parent`. The windows are built from fixed tables, so a control that is
// not there is a fault in the program: it stops here and says which.
template <typename Control>
Control& Child(const QObject& parent, ControlName name) {
  auto* child = parent.findChild<Control*>(ToQString(name));
  if (child == nullptr) {
    qFatal("%s has no %s named %.*s", qPrintable(parent.objectName()),
           Control::staticMetaObject.className(), static_cast<int>(name.Text().size()),
           name.Text().data());
  }
  return *child;
}

}  // namespace brevix
