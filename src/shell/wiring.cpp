#include "shell/wiring.h"

#include <QAction>
#include <QPushButton>

#include "controls/board_label.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "design/event_wiring.h"
#include "shell/main_window.h"

namespace brevix {
namespace {

// Returns false when the window has no such control raising such an event.
bool Connect(MainWindow& window, const EventWire& wire, Game& game) {
  const auto run = [&game, operation = wire.run] { operation(game); };
  const QString name = ToQString(wire.source);
  switch (wire.event) {
    case ControlEvent::Load:
      return window.objectName() == name &&
             QObject::connect(&window, &MainWindow::Load, &window, run);
    case ControlEvent::Click:
      if (auto* button = window.findChild<QPushButton*>(name)) {
        return QObject::connect(button, &QPushButton::clicked, &window, run);
      }
      if (auto* item = window.findChild<QAction*>(name)) {
        return QObject::connect(item, &QAction::triggered, &window, run);
      }
      if (auto* list = window.findChild<ListBox*>(name)) {
        return QObject::connect(list, &ListBox::Click, &window, run);
      }
      return false;
    case ControlEvent::Change:
      if (auto* label = window.findChild<BoardLabel*>(name)) {
        return QObject::connect(label, &BoardLabel::Change, &window, run);
      }
      return false;
    case ControlEvent::Timer:
      return window.BindTimer(wire.source, run);
  }
  return false;
}

}  // namespace

void ConnectEventWiring(MainWindow& window, Game& game) {
  for (const EventWire& wire : kEventWiring) {
    if (!Connect(window, wire, game)) {
      qFatal("The event wiring names a control the window lacks: %.*s",
             static_cast<int>(wire.source.Text().size()), wire.source.Text().data());
    }
  }
}

}  // namespace brevix
