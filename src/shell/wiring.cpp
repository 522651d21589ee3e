#include "shell/wiring.h"

#include <QAction>
#include <QPushButton>

#include "controls/board_label.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "core/market.h"
#include "core/start_up.h"
#include "core/watchers.h"
#include "fight/street_fight.h"
#include "shell/main_window.h"
#include "travel/trip.h"

namespace brevix {
namespace {

// clang-format off
constexpr std::array kEventWiring = {
    EventWire{"Brevix", ControlEvent::Load, [](Game& g) { StartUp(g.board, g.services); }},
    EventWire{"newe", ControlEvent::Click, [](Game& g) { NewGame(g.board, g.services); }},
    EventWire{"dd", ControlEvent::Click, [](Game& g) { ExitGame(g.board, g.services); }},
    EventWire{"Command1", ControlEvent::Click, [](Game& g) { Buy(g.board, g.services, Commodity::Weed); }},
    EventWire{"Command2", ControlEvent::Click, [](Game& g) { Sell(g.board, g.services, Commodity::Weed); }},
    EventWire{"Command3", ControlEvent::Click, [](Game& g) { Buy(g.board, g.services, Commodity::Acid); }},
    EventWire{"Command4", ControlEvent::Click, [](Game& g) { Sell(g.board, g.services, Commodity::Acid); }},
    EventWire{"Command5", ControlEvent::Click, [](Game& g) { Buy(g.board, g.services, Commodity::Cocaine); }},
    EventWire{"Command6", ControlEvent::Click, [](Game& g) { Sell(g.board, g.services, Commodity::Cocaine); }},
    EventWire{"Command7", ControlEvent::Click, [](Game& g) { Buy(g.board, g.services, Commodity::Heroin); }},
    EventWire{"Command8", ControlEvent::Click, [](Game& g) { Sell(g.board, g.services, Commodity::Heroin); }},
    EventWire{"Command9", ControlEvent::Click, [](Game& g) { Punch(g.board, g.services); }},
    EventWire{"Command10", ControlEvent::Click, [](Game& g) { Shoot(g.board, g.services); }},
    EventWire{"List2", ControlEvent::Click, [](Game& g) { Travel(g.board, g.services); }},
    EventWire{"Label18", ControlEvent::Change,
              [](Game& g) { WatchArsenalOnCashChange(g.board, g.services); }},
    EventWire{"Timer1", ControlEvent::Timer,
              [](Game& g) { CheckRank(g.board, g.services, g.high_scores); }},
    EventWire{"Timer2", ControlEvent::Timer, [](Game& g) { RefreshShoot(g.board); }},
    EventWire{"Timer3", ControlEvent::Timer,
              [](Game& g) { WatchArsenalOnTick(g.board, g.services); }},
};
// clang-format on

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
      return window.BindTimer(name, run);
  }
  return false;
}

}  // namespace

void ConnectEventWiring(MainWindow& window, Game& game) {
  for (const EventWire& wire : kEventWiring) {
    if (!Connect(window, wire, game)) {
      qFatal("The event wiring names a control the window lacks: %.*s",
             static_cast<int>(wire.source.size()), wire.source.data());
    }
  }
}

}  // namespace brevix
