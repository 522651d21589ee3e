/*
 * Turns a table of control layouts into live widgets in a single pass. BuildControls has
 * CreateControl make each widget inside its named container, then names and places it. Frames are
 * remembered by name as they are made, so that later entries can sit inside them.
 */
#include "shell/control_factory.h"

#include <QGroupBox>
#include <QHash>
#include <QProgressBar>
#include <QPushButton>

#include "shell/board_label.h"
#include "shell/fonts.h"
#include "shell/list_box.h"
#include "shell/qt_text.h"

namespace brevix {
namespace {

// The qualified calls name the conversion of a single length, not this function of the same name.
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
  // A colour the look leaves unset keeps the label's existing palette entry.
  if (look.text_rgb) palette.setColor(QPalette::WindowText, QColor::fromRgb(*look.text_rgb));
  if (look.back_rgb) palette.setColor(QPalette::Window, QColor::fromRgb(*look.back_rgb));
  label.setPalette(palette);
  // Every label fills its box, except a transparent one that lets its frame
  // show through.
  label.setAutoFillBackground(!look.transparent);
}

QWidget* CreateControl(const ControlLayout& layout, QWidget* container) {
  const QString caption = ToQString(layout.caption);
  switch (layout.kind) {
    case ControlKind::Frame:
      return new QGroupBox(caption, container);
    case ControlKind::Label: {
      auto* label = new BoardLabel(caption, container);
      ApplyLook(*label, layout.look);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, container);
      // In a dialog, an auto-default button would answer Enter when it has the focus.
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::List:
      return new ListBox(container);
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(container);
      bar->setTextVisible(false);
      return bar;
    }
  }
  // A new kind needs its own case above, since BuildControls uses the result unchecked.
  return nullptr;
}

}  // namespace

void BuildControls(QWidget& client, std::span<const ControlLayout> layouts) {
  // The empty name stands for the client area, so a layout without a container lands directly in
  // it.
  QHash<QString, QWidget*> containers = {{QString(), &client}};
  for (const ControlLayout& layout : layouts) {
    // An unknown name gives a null parent, so a frame must come before the controls it holds.
    QWidget* control = CreateControl(layout, containers.value(ToQString(layout.container)));
    control->setObjectName(ToQString(layout.name));
    control->setGeometry(Pixels(layout.rect));
    if (layout.kind == ControlKind::Frame) containers.insert(control->objectName(), control);
  }
}

}  // namespace brevix
