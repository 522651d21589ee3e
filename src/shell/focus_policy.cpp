#include "shell/focus_policy.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "shell/narrator.h"

namespace brevix {
namespace {

std::optional<GameButton> ButtonOf(const FocusPolicy::Buttons& buttons, const QWidget* control) {
  const auto found = std::ranges::find(buttons, control);
  if (found == buttons.end()) return std::nullopt;
  return GameButton(found - buttons.begin());
}

}  // namespace

FocusPolicy::FocusPolicy(const QWidget& window, const Buttons& buttons, const Narrator& narrator)
    : window_(window), buttons_(buttons), narrator_(narrator) {
  // Qt reports the new focus after the control's FocusIn and before it tells
  // a screen reader, which then reads the description as it is.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FocusTaken(now); });
}

void FocusPolicy::SetButtonEnabled(GameButton button, bool enabled) {
  QPushButton& control = *buttons_[Index(button)];
  if (!enabled && window_.focusWidget() == &control) {
    if (control.hasFocus()) {
      // With the keyboard in the window; a dialog's return would instead
      // give the focus back to no control at all, so there it moves now.
      let_go_ = &control;
      control.clearFocus();
    } else {
      MoveFocusOff(control);
    }
  }
  control.setEnabled(enabled);
}

void FocusPolicy::NewsSaid() {
  QWidget* from = let_go_;
  let_go_ = nullptr;
  // Nothing to do if the player has put the focus somewhere meanwhile.
  if (from != nullptr && window_.focusWidget() == nullptr) MoveFocusOff(*from);
}

void FocusPolicy::MoveFocusOff(const QWidget& control) {
  for (QWidget* next = control.nextInFocusChain(); next != &control;
       next = next->nextInFocusChain()) {
    if (TakesFocusSafely(*next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // Nowhere safe: Qt clears the focus as it disables the control.
}

// A control Tab would stop at, and where a repeated key cannot trade.
bool FocusPolicy::TakesFocusSafely(const QWidget& control) const {
  return !IsTradeButton(control) && control.window() == &window_ && control.isEnabled() &&
         control.isVisibleTo(&window_) && (control.focusPolicy() & Qt::TabFocus);
}

bool FocusPolicy::IsTradeButton(const QWidget& control) const {
  const std::optional<GameButton> button = ButtonOf(buttons_, &control);
  return button && Trades(*button);
}

// Described at every change, the buttons would flood a screen reader with
// events, the start's most of all, and it would drop what it was to say. A
// trade on the button with the focus is told as news instead.
void FocusPolicy::FocusTaken(QWidget* control) {
  const std::optional<GameButton> button = ButtonOf(buttons_, control);
  if (!button || !Trades(*button)) return;
  buttons_[Index(*button)]->setAccessibleDescription(narrator_.GoodLine(TradedGood(*button)));
}

}  // namespace brevix
