#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime_services.h"
#include "core/tables.h"

namespace brevix::testing {

// Thrown where the real services would end the program.
struct ProgramEnded {};

// Every dialog the game asked for, as the player would have seen it.
struct DialogSeen {
  enum class Kind { Message, Input };
  Kind kind;
  std::string prompt;
  MessageStyle style = MessageStyle::Ok;  // message boxes only
  std::string title;                      // as shown: "Brevix2" when none was given
  std::string default_text;               // input boxes only

  bool operator==(const DialogSeen&) const = default;
};

// A message box as the player saw it.
inline DialogSeen MessageBox(std::string prompt, MessageStyle style, std::string title) {
  return {DialogSeen::Kind::Message, std::move(prompt), style, std::move(title), {}};
}

void PrintTo(const DialogSeen& dialog, std::ostream* out);

// Runtime services a test scripts: the random numbers, both clocks, the
// answers to dialogs and the timer ticks. A call the script did not provide
// for (a random number, an input box) throws, so the test fails loudly.
class ScriptedServices : public RuntimeServices {
 public:
  // --- Dialogs -------------------------------------------------------------
  // `while_open` runs while the dialog is up, before it returns its answer.
  void AnswerText(std::string text, std::function<void()> while_open = {});
  void AnswerButton(int button, std::function<void()> while_open = {});
  const std::vector<DialogSeen>& Dialogs() const { return dialogs_; }

  int ShowMessage(const GameWords& prompt, MessageStyle style, const GameWords& title) override;
  std::string AskText(const GameWords& prompt, const GameWords& title,
                      const Text& default_text) override;

  // --- Random source -------------------------------------------------------
  void QueueRandom(std::initializer_list<double> numbers);
  std::size_t RandomLeft() const { return randoms_.size(); }
  const std::vector<double>& Reseeds() const { return reseeds_; }
  // How many numbers had been drawn at each reseed.
  const std::vector<std::size_t>& ReseedPositions() const { return reseed_positions_; }
  std::size_t RandomsDrawn() const { return drawn_; }

  void Reseed(double seed) override;
  double NextRandom() override;

  // --- Clocks --------------------------------------------------------------
  double seconds_since_midnight = 12 * 3600.0;
  double steady_seconds = 1000.0;
  double SecondsSinceMidnight() override { return seconds_since_midnight; }
  double SteadySeconds() override { return steady_seconds; }

  // --- Event pump ----------------------------------------------------------
  // Runs at every pump, as the events that were waiting.
  std::function<void()> on_pump;
  // How far one wait moves the clocks; a wait never sleeps past its limit.
  double wait_step_seconds = 1e9;
  int pumps = 0;
  int waits = 0;
  // The time each wait was asked to last, in order.
  std::vector<double> waits_asked;

  void PumpEvents() override;
  void PumpEventsFor(double seconds) override;

  // --- Timers --------------------------------------------------------------
  void SetTimerHandler(GameTimer timer, std::function<void()> handler);
  // Delivers one tick if the timer is on; returns whether it was.
  bool Tick(GameTimer timer);

  void SwitchTimer(GameTimer timer, bool on) override { on_[Slot(timer)] = on; }
  bool TimerIsOn(GameTimer timer) const { return on_[Slot(timer)]; }

  [[noreturn]] void EndProgram() override;

 private:
  struct Answer {
    int button = kAnswerOk;
    std::string text;
    std::function<void()> while_open;
  };
  static constexpr int Slot(GameTimer timer) { return static_cast<int>(timer); }
  static void RunWhileOpen(Answer& answer);

  std::deque<Answer> text_answers_;
  std::deque<Answer> button_answers_;
  std::vector<DialogSeen> dialogs_;
  std::deque<double> randoms_;
  std::vector<double> reseeds_;
  std::vector<std::size_t> reseed_positions_;
  std::size_t drawn_ = 0;
  std::array<bool, kGameTimerCount> on_ =
      TableOf<kGameTimerCount>([](std::size_t) { return true; });
  std::array<std::function<void()>, kGameTimerCount> handlers_;
};

}  // namespace brevix::testing
