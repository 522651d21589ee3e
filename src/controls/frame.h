#pragma once

#include <QAccessible>
#include <QGroupBox>
#include <optional>

class QLabel;

namespace brevix {

// A frame: an outline with its caption set into the top edge, holding other
// controls. A screen reader takes it for a group of them, unless it is told
// the frame is something more particular.
//
// The frame draws its caption itself, as a style draws a group box's title,
// which a screen reader reviewing the window by what it shows does not come
// across. Asked to, the frame makes its caption a label of its own too, in
// the caption's place, which draws nothing and takes no click: the screen
// shows the frame's own. The label stands beside the frame, in the frame's
// container, rather than in it: a screen reader passes over a frame that
// holds nothing but a control of its own name, and Tab into the places or
// the weapons says the list alone, as before.
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

  // What a screen reader takes the frame for from now on, by `name`: a
  // status bar, say.
  void SetAccessibleRole(QAccessible::Role role, const QString& name);
  std::optional<QAccessible::Role> AccessibleRole() const { return role_; }

  // Has a screen reader read the caption where the screen shows it, as
  // `spoken`: the caption itself, or how a screen reader says it where that
  // differs. The frame is named so too.
  void ReadCaptionInPlace(const QString& spoken);

  // The caption's label, or none for a frame without a caption.
  const QLabel* CaptionLabel() const { return caption_label_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceCaptionLabel();

  std::optional<QAccessible::Role> role_;
  QLabel* caption_label_ = nullptr;
};

}  // namespace brevix
