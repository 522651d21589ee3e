#pragma once

#include <QWidget>
#include <span>

#include "design/control_layout.h"

namespace brevix {

// Creates every control of `layouts` in `client`, each in its container (the
// client itself by its object name, or a frame made before), at its place,
// with its look and its designer name as its object name.
void BuildControls(QWidget& client, std::span<const ControlLayout> layouts);

// A fixed single border: a title and the close control, no minimise or
// maximise box, no resizing.
inline constexpr Qt::WindowFlags kFixedSingleBorder =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

}  // namespace brevix
