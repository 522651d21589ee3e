#include "controls/frame.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

// A label a screen reader reads where it stands, and the screen never shows.
class UnseenLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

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

void Frame::ReadCaptionInPlace(const QString& spoken) {
  setAccessibleName(spoken);
  if (caption_label_ == nullptr) {
    caption_label_ = new UnseenLabel(parentWidget());
    caption_label_->setObjectName(objectName() + QStringLiteral("Caption"));
    caption_label_->setTextFormat(Qt::PlainText);
    caption_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_label_->setFocusPolicy(Qt::NoFocus);
  }
  caption_label_->setText(spoken);
  PlaceCaptionLabel();
}

void Frame::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceCaptionLabel();
}

void Frame::moveEvent(QMoveEvent* event) {
  QGroupBox::moveEvent(event);
  PlaceCaptionLabel();
}

void Frame::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    PlaceCaptionLabel();
  }
}

// Where the style draws the caption.
void Frame::PlaceCaptionLabel() {
  if (caption_label_ == nullptr) return;
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  caption_label_->setFont(font());
  caption_label_->setGeometry(
      style()
          ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this)
          .translated(pos()));
}

}  // namespace brevix
