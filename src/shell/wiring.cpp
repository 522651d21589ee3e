/*
 * Ties the window's controls, Load event and timers to the game by walking the kEventWiring table
 * once. Each wire gives a source name, a kind of event and an operation; the name is looked up in
 * the window, and the operation then runs on the one shared Game. A wire that finds no match ends
 * the program.
 */
#include "shell/wiring.h"

#include <QAction>
#include <QPushButton>

#include "controls/board_label.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "design/event_wiring.h"

namespace brevix {
namespace {

// Returns false when the window has no such control raising such an event.
bool Connect(WiredWindow& window, const EventWire& wire, Game& game) {
  // Copies the operation but holds the game by reference, so the game must outlive every
  // connection made here.
  const auto run = [&game, operation = wire.run] { operation(game); };
  QObject& controls = window.Controls();
  const QString name = ToQString(wire.source);
  switch (wire.event) {
    case ControlEvent::Load:
      return window.ConnectLoad(wire.source, run);
    case ControlEvent::Click:
      // Qt looks by name and type, so a button wins over an action or list of that name.
      if (auto* button = controls.findChild<QPushButton*>(name)) {
        return QObject::connect(button, &QPushButton::clicked, &controls, run);
      }
      if (auto* item = controls.findChild<QAction*>(name)) {
        return QObject::connect(item, &QAction::triggered, &controls, run);
      }
      if (auto* list = controls.findChild<ListBox*>(name)) {
        return QObject::connect(list, &ListBox::Click, &controls, run);
      }
      return false;
    case ControlEvent::Change:
      if (auto* label = controls.findChild<BoardLabel*>(name)) {
        return QObject::connect(label, &BoardLabel::Change, &controls, run);
      }
      return false;
    case ControlEvent::Timer:
      return window.BindTimer(wire.source, run);
  }
  return false;
}

}  // namespace

void ConnectEventWiring(WiredWindow& window, Game& game) {
  for (const EventWire& wire : kEventWiring) {
    if (!Connect(window, wire, game)) {
      // The name is passed with its length, so it needs no terminating zero.
      qFatal("The event wiring names a control the window lacks: %.*s",
             static_cast<int>(wire.source.Text().size()), wire.source.Text().data());
    }
  }
}

}  // namespace brevix
