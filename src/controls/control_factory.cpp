#include "controls/control_factory.h"

#include <QHash>
#include <QProgressBar>
#include <QPushButton>

#include "controls/board_label.h"
#include "controls/fonts.h"
#include "controls/frame.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"

namespace brevix {
namespace {

// In the classic style a button's bevel, a list's sunken frame with its
// items and scroll bar, and a progress bar's groove each cover their whole
// box. Saying so lets a repaint of one of them skip the frame, the client
// area and the window beneath it, which is most of what a trip repaints.
void PaintsItsWholeBox(QWidget& control) { control.setAttribute(Qt::WA_OpaquePaintEvent); }

QRect Pixels(const TwipsRect& rect) {
  return {brevix::Pixels(rect.left), brevix::Pixels(rect.top), brevix::Pixels(rect.width),
          brevix::Pixels(rect.height)};
}

void ApplyLook(BoardLabel& label, const ControlLook& look) {
  // Labels wrap at word breaks and cut whatever falls below their box.
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignTop | (look.centred ? Qt::AlignHCenter : Qt::AlignLeft));
  label.setFont(FontFor(look));
  QPalette palette = label.palette();
  if (look.text_rgb) palette.setColor(QPalette::WindowText, QColor::fromRgb(*look.text_rgb));
  if (look.back_rgb) palette.setColor(QPalette::Window, QColor::fromRgb(*look.back_rgb));
  label.setPalette(palette);
  // A label that fills its box repaints alone, without the frame beneath it.
  label.setAutoFillBackground(!look.transparent);
}

QWidget* CreateControl(const ControlLayout& layout, QWidget* container) {
  const QString caption = Translated(layout.caption);
  switch (layout.kind) {
    case ControlKind::Frame:
      return new Frame(caption, container);
    case ControlKind::Label: {
      auto* label = new BoardLabel(caption, container);
      ApplyLook(*label, layout.look);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, container);
      button->setAutoDefault(false);
      PaintsItsWholeBox(*button);
      return button;
    }
    case ControlKind::List: {
      auto* list = new ListBox(container);
      PaintsItsWholeBox(*list);
      return list;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(container);
      bar->setTextVisible(false);
      PaintsItsWholeBox(*bar);
      return bar;
    }
  }
  return nullptr;
}

}  // namespace

void BuildControls(QWidget& client, std::span<const ControlLayout> layouts) {
  QHash<QString, QWidget*> containers = {{client.objectName(), &client}};
  for (const ControlLayout& layout : layouts) {
    QWidget* container = containers.value(ToQString(layout.container));
    Q_ASSERT(container != nullptr);  // containers come before what they hold
    QWidget* control = CreateControl(layout, container);
    control->setObjectName(ToQString(layout.name));
    control->setAccessibleDescription(Translated(layout.description));
    control->setGeometry(Pixels(layout.rect));
    if (layout.kind == ControlKind::Frame) containers.insert(control->objectName(), control);
  }
}

}  // namespace brevix
