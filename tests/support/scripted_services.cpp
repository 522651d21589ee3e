/*
 * Replays a test's script in place of the real runtime: dialog answers and random numbers wait in
 * queues that are consumed first in, first out, while the clocks move only when a wait is pumped
 * or a test sets them. A test queues its answers and numbers before the game asks for them. Each
 * dialog is recorded before its answer is looked up, so one that throws for want of an answer
 * still shows in the record.
 */
#include "support/scripted_services.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/application_title.h"

namespace brevix::testing {

constexpr double kSecondsPerDay = 24 * 3600.0;

void PrintTo(const DialogSeen& dialog, std::ostream* out) {
  *out << (dialog.kind == DialogSeen::Kind::Message ? "message box " : "input box ") << '"'
       << dialog.prompt << "\" titled \"" << dialog.title << '"';
  if (dialog.kind == DialogSeen::Kind::Message) *out << " of style " << int(dialog.style);
  if (dialog.kind == DialogSeen::Kind::Input) *out << " offering \"" << dialog.default_text << '"';
}

void ScriptedServices::AnswerText(std::string text, std::function<void()> while_open) {
  text_answers_.push_back({kAnswerOk, std::move(text), std::move(while_open)});
}

void ScriptedServices::AnswerButton(int button, std::function<void()> while_open) {
  button_answers_.push_back({button, {}, std::move(while_open)});
}

void ScriptedServices::RunWhileOpen(Answer& answer) {
  if (answer.while_open) answer.while_open();
}

int ScriptedServices::ShowMessage(const GameWords& words, MessageStyle style,
                                  const GameWords& title) {
  const std::string prompt(words.english);
  dialogs_.push_back(
      {DialogSeen::Kind::Message, prompt, style, std::string(DialogTitle(title.english)), {}});
  if (button_answers_.empty()) {
    // An OK box needs no script; a question does.
    if (style == MessageStyle::YesNo) {
      throw std::logic_error("no answer scripted for: " + prompt);
    }
    return kAnswerOk;
  }
  Answer answer = std::move(button_answers_.front());
  // The answer leaves the queue before its callback runs, so a message box opened inside the
  // callback takes the next answer, not this one again.
  button_answers_.pop_front();
  RunWhileOpen(answer);
  return answer.button;
}

std::string ScriptedServices::AskText(const GameWords& words, const GameWords& title,
                                      const Text& default_text) {
  const std::string prompt(words.english);
  dialogs_.push_back({DialogSeen::Kind::Input, prompt, MessageStyle::Ok,
                      std::string(DialogTitle(title.english)), default_text.English()});
  if (text_answers_.empty()) {
    throw std::logic_error("no answer scripted for: " + prompt);
  }
  Answer answer = std::move(text_answers_.front());
  text_answers_.pop_front();
  RunWhileOpen(answer);
  return answer.text;
}

void ScriptedServices::QueueRandom(std::initializer_list<double> numbers) {
  randoms_.insert(randoms_.end(), numbers.begin(), numbers.end());
}

void ScriptedServices::Reseed(double seed) {
  reseeds_.push_back(seed);
  // Stores the count of numbers drawn so far, so a reseed after two draws records 2; the queued
  // numbers stay as they are.
  reseed_positions_.push_back(drawn_);
}

double ScriptedServices::NextRandom() {
  if (randoms_.empty()) throw std::logic_error("no random number scripted");
  const double number = randoms_.front();
  randoms_.pop_front();
  ++drawn_;
  return number;
}

void ScriptedServices::PumpEvents() {
  ++pumps;
  if (on_pump) on_pump();
}

void ScriptedServices::PumpEventsFor(double seconds) {
  ++waits;
  waits_asked.push_back(seconds);
  // A negative request moves no time, and a long one stops at the step: 5 seconds with a step of 2
  // moves both clocks by 2. The step itself must not be negative.
  const double slept = std::clamp(seconds, 0.0, wait_step_seconds);
  steady_seconds += slept;
  // Wraps at midnight, so 86399.5 plus 1 gives 0.5, while the steady clock keeps growing. Both
  // move before the pump, so `on_pump` sees the new time.
  seconds_since_midnight = std::fmod(seconds_since_midnight + slept, kSecondsPerDay);
  PumpEvents();
}

void ScriptedServices::SetTimerHandler(GameTimer timer, std::function<void()> handler) {
  handlers_[Slot(timer)] = std::move(handler);
}

bool ScriptedServices::Tick(GameTimer timer) {
  if (!on_[Slot(timer)]) return false;
  // A timer that is on but has no handler still counts as ticked.
  if (handlers_[Slot(timer)]) handlers_[Slot(timer)]();
  return true;
}

void ScriptedServices::EndProgram() { throw ProgramEnded{}; }

}  // namespace brevix::testing
