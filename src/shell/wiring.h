#pragma once

#include <functional>

#include "design/control_name.h"
#include "design/game.h"

class QObject;

namespace brevix {

class NewsAtRest;

// A window as its event wiring sees it: the controls among its children,
// found by their names, its own Load event and its timers, and the news,
// which hears the player's picks and keys besides the game.
class WiredWindow {
 public:
  // The object whose children are the window's controls.
  virtual QObject& Controls() = 0;
  // Runs `run` at the window's Load event. Returns false if the window is
  // not the one of that designer name.
  virtual bool ConnectLoad(ControlName name, std::function<void()> run) = 0;
  // Has the timer of that designer name run `on_tick` at each of its ticks.
  // Returns false if there is none.
  virtual bool BindTimer(ControlName name, std::function<void()> on_tick) = 0;
  virtual NewsAtRest& News() = 0;
  // Opens the File menu on its first item, for the keys that ask for it.
  virtual void OpenFileMenu() = 0;

 protected:
  ~WiredWindow() = default;
};

// Makes every connection that carries the player's actions or the game's
// news: each control event of the main window to the one operation that the
// event wiring gives it, and the window's own picks and keys to the board,
// the window and the news.
void ConnectEventWiring(WiredWindow& window, Game& game);

}  // namespace brevix
