#include "shell/wiring.h"

#include <QAction>
#include <QPushButton>
#include <optional>

#include "controls/board_label.h"
#include "controls/child.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "design/event_wiring.h"
#include "shell/news_at_rest.h"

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

std::optional<std::size_t> Row(int row) {
  return row < 0 ? std::nullopt : std::optional<std::size_t>(row);
}

// What the window's own parts do at the player's picks and keys. None runs
// an operation of the game: each carries a pick into the board, a key to
// the window, or what a screen reader is to hear to the news, which is the
// context of its connections, so that they go when it goes.
void ConnectWindowParts(WiredWindow& window, GameBoard& board) {
  QObject& controls = window.Controls();
  auto& weapons = Child<ListBox>(controls, main_window::WeaponList);
  auto& places = Child<ListBox>(controls, main_window::PlaceList);
  NewsAtRest& news = window.News();
  // clang-format off
  QObject::connect(&weapons, &ListBox::Picked, &controls, [&board](int row) { board.SelectWeapon(Row(row)); });
  QObject::connect(&places, &ListBox::Picked, &controls, [&board](int row) { board.SelectLocation(Row(row)); });
  QObject::connect(&weapons, &ListBox::PickedUnheard, &news,
                   [&news, &weapons](int row) { news.SayAtOnce({weapons.Spoken(row)}); });
  QObject::connect(&Child<QAction>(controls, main_window::WhereAmI), &QAction::triggered, &news,
                   [&news] { news.SayWhereThePlayerIs(); });
  QObject::connect(&Child<QAction>(controls, main_window::OpenFileMenu), &QAction::triggered, &controls,
                   [&window] { window.OpenFileMenu(); });
  // clang-format on
}

}  // namespace

void ConnectEventWiring(WiredWindow& window, Game& game) {
  for (const EventWire& wire : kEventWiring) {
    if (!Connect(window, wire, game)) {
      qFatal("The event wiring names a control the window lacks: %.*s",
             static_cast<int>(wire.source.Text().size()), wire.source.Text().data());
    }
  }
  ConnectWindowParts(window, game.board);
}

}  // namespace brevix
