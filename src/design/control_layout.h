#pragma once

#include <optional>
#include <string_view>

#include "core/game_text.h"
#include "design/control_name.h"
#include "design/twips.h"

namespace brevix {

// A control as the designer laid it out: its designer name, its container,
// its place in twips and its look. Left and top count from the inside of the
// container: a frame, or the window's client area.

// A window as the designer laid it out: its caption, and its client area's
// place on the screen, from the screen's top-left corner, and size.
struct WindowLayout {
  GameWords caption;
  TwipsRect client_on_screen;
};

enum class ControlKind { Frame, Label, Button, List, ProgressBar };

enum class FontFace { Default, SansSerif, Comic };

struct ControlLook {
  FontFace face = FontFace::Default;
  double point_size = 0;  // 0: the window's default size
  bool bold = false;
  bool centred = false;
  std::optional<unsigned> text_rgb;  // none: the window's default colours
  std::optional<unsigned> back_rgb;
  bool transparent = false;  // a label that lets its container show through behind its text
};

struct ControlLayout {
  ControlName name;
  ControlKind kind;
  ControlName container;
  TwipsRect rect;
  GameWords caption;  // frames, buttons and fixed labels; board fields show the board
  ControlLook look = {};
  // What the control is, for a screen reader; a field's live value is its
  // own text.
  GameWords description = {};
};

}  // namespace brevix
