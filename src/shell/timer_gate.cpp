#include "shell/timer_gate.h"

#include <QTimer>
#include <utility>

namespace brevix {

void TimerGate::Bind(GameTimer timer, QTimer& qt_timer, std::function<void()> on_tick) {
  Gated& gated = timers_[static_cast<int>(timer)];
  gated.qt_timer = &qt_timer;
  gated.on_tick = std::move(on_tick);
  qt_timer.setInterval(interval_ms_);
  // The gate's own: each tick of the timer the wiring bound comes through it.
  QObject::connect(&qt_timer, &QTimer::timeout, &qt_timer, [this, &gated] { Ticked(gated); });
  Apply(gated);
}

void TimerGate::StartTicking() {
  ticking_ = true;
  for (const Gated& timer : timers_) Apply(timer);
}

void TimerGate::Switch(GameTimer timer, bool on) {
  Gated& gated = timers_[static_cast<int>(timer)];
  if (on == gated.on) return;
  gated.on = on;
  gated.resting = false;
  Apply(gated);
}

void TimerGate::WatchBoard(GameBoard& board) {
  board_ = &board;
  BoardChanged(board.Revision());  // the board as it is shown
  board.AddView(*this);
}

void TimerGate::FieldWritten(BoardField /*field*/, int /*index*/) {
  BoardChanged(board_->Revision());
}

void TimerGate::BoardChanged(std::uint64_t revision) {
  if (revision == board_revision_) return;
  board_revision_ = revision;
  for (Gated& timer : timers_) {
    if (!timer.resting) continue;
    timer.resting = false;
    Apply(timer);
  }
}

void TimerGate::Wake() {
  for (Gated& timer : timers_) {
    if (!timer.resting) continue;
    timer.resting = false;
    Apply(timer);
  }
}

bool TimerGate::AtRest() const {
  for (const Gated& timer : timers_) {
    if (timer.on && !timer.resting) return false;
  }
  return true;
}

void TimerGate::Ticked(Gated& timer) {
  // Same board as at the last tick, whose handler changed nothing: this tick
  // will find nothing either, and so would every one after it. The handler
  // still runs this once; the timer rests from the next tick on.
  const bool nothing_new = timer.revision_at_tick == board_revision_;
  if (nothing_new) {
    timer.resting = true;
    Apply(timer);
  }
  timer.revision_at_tick = board_revision_;
  timer.on_tick();
  if (nothing_new && on_rest_ && AtRest()) on_rest_();
}

void TimerGate::Apply(const Gated& timer) const {
  if (timer.qt_timer == nullptr) return;
  const bool run = ticking_ && timer.on && !timer.resting;
  if (run && !timer.qt_timer->isActive()) timer.qt_timer->start();
  if (!run) timer.qt_timer->stop();
}

}  // namespace brevix
