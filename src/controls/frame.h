#pragma once

#include <QAccessible>
#include <QGroupBox>
#include <optional>

namespace brevix {

// A frame: an outline with its caption set into the top edge, holding other
// controls. A screen reader takes it for a group of them, unless it is told
// the frame is something more particular.
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

  // What a screen reader takes the frame for from now on, by `name`: a
  // status bar, say.
  void SetAccessibleRole(QAccessible::Role role, const QString& name);
  std::optional<QAccessible::Role> AccessibleRole() const { return role_; }

 private:
  std::optional<QAccessible::Role> role_;
};

}  // namespace brevix
