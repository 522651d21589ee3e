#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "core/market.h"
#include "core/start_up.h"
#include "core/tables.h"
#include "core/watchers.h"
#include "design/control_name.h"
#include "design/game.h"
#include "design/main_window_layout.h"
#include "fight/street_fight.h"
#include "travel/trip.h"

namespace brevix {

// The events a control raises, as the game was designed around them.
enum class ControlEvent {
  Load,    // the window, once, before it is first shown
  Click,   // a button, a menu item, or the player picking in a list
  Change,  // a label, on every write of its text
  Timer,   // a timer, at every tick
};

using Operation = void (*)(Game&);

struct EventWire {
  ControlName source;
  ControlEvent event;
  Operation run;
};

// A good's Buy and Sell buttons, as its frame names them.
template <Commodity good>
constexpr std::array<EventWire, kTradeButtonsPerGood> TradeWiring() {
  const GoodsFrameLayout& frame = kGoodsFrames[Index(good)];
  return {{
      {frame.buy, ControlEvent::Click, [](Game& g) { Buy(g.board, g.services, good); }},
      {frame.sell, ControlEvent::Click, [](Game& g) { Sell(g.board, g.services, good); }},
  }};
}

// The Buy and Sell buttons of every good, good by good.
template <std::size_t... Good>
constexpr auto TradeWiring(std::index_sequence<Good...>) {
  return Joined(TradeWiring<Commodity(Good)>()...);
}

// Which operation each control event of the main window runs. No other event
// has a handler. The window connects these, and the rules' tests wire their
// boards by the same table.
// clang-format off
inline constexpr auto kEventWiring = Joined(
    std::array{
        EventWire{main_window::Brevix, ControlEvent::Load, [](Game& g) { StartUp(g.board, g.services); }},
        EventWire{main_window::NewGameItem, ControlEvent::Click, [](Game& g) { NewGame(g.board, g.services); }},
        EventWire{main_window::ExitItem, ControlEvent::Click, [](Game& g) { ExitGame(g.board, g.services); }},
    },
    TradeWiring(std::make_index_sequence<kCommodityCount>()),
    std::array{
        EventWire{main_window::PunchButton, ControlEvent::Click, [](Game& g) { Punch(g.board, g.services); }},
        EventWire{main_window::ShootButton, ControlEvent::Click, [](Game& g) { Shoot(g.board, g.services); }},
        EventWire{main_window::PlaceList, ControlEvent::Click, [](Game& g) { Travel(g.board, g.services); }},
        EventWire{main_window::CashField, ControlEvent::Change,
                  [](Game& g) { WatchArsenalOnCashChange(g.board, g.services); }},
        EventWire{main_window::RankTimer, ControlEvent::Timer,
                  [](Game& g) { CheckRank(g.board, g.services, g.high_scores); }},
        EventWire{main_window::ShootTimer, ControlEvent::Timer, [](Game& g) { RefreshShoot(g.board); }},
        EventWire{main_window::ArsenalTimer, ControlEvent::Timer,
                  [](Game& g) { WatchArsenalOnTick(g.board, g.services); }},
    });
// clang-format on

}  // namespace brevix
