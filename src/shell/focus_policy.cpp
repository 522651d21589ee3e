#include "shell/focus_policy.h"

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
    : window_(window), buttons_(buttons), narrator_(narrator) {}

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

void FocusPolicy::GoodWritten(Commodity good) {
  Describe(BuyButton(good));
  Describe(SellButton(good));
}

// A screen reader keeps what it was last told of a description, and reads
// that when asked, so each change is told as it happens; one that leaves the
// text as it was tells nothing, and the watchers' writes at every tick raise
// no event.
void FocusPolicy::Describe(GameButton button) {
  QPushButton& control = *buttons_[Index(button)];
  const QString description = narrator_.GoodLine(TradedGood(button));
  if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

}  // namespace brevix
