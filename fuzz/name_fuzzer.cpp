// Fuzzes the name prompt: arbitrary bytes as the typed name, through the real
// name-code handling onto a board. It must never crash or hang; a written
// cash always lies in -32768 to 32767; whenever the cash code writes, the
// value equals the reference reading below, worked out another way; and when
// it does not write, the reference agrees that the text is no number in range.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_board.h"
#include "core/start_up.h"

namespace {

using brevix::GameTimer;
using brevix::MessageStyle;

// Answers the one dialog ApplyPlayerName opens with the fuzzer's bytes.
class TypedName : public brevix::RuntimeServices {
 public:
  explicit TypedName(std::string name) : name_(std::move(name)) {}

  std::string AskText(const brevix::GameWords&, const brevix::GameWords&,
                      const brevix::Text&) override {
    return name_;
  }
  int ShowMessage(const brevix::GameWords&, MessageStyle, const brevix::GameWords&) override {
    std::abort();
  }
  void Reseed(double) override { std::abort(); }
  double NextRandom() override { std::abort(); }
  double SecondsSinceMidnight() override { std::abort(); }
  double SteadySeconds() override { std::abort(); }
  void PumpEvents() override { std::abort(); }
  void PumpEventsFor(double) override { std::abort(); }
  void SwitchTimer(GameTimer, bool) override { std::abort(); }
  void EndProgram() override { std::abort(); }

 private:
  std::string name_;
};

// The same reading, worked out another way: one pass of a small state
// machine over the text, then the fraction compared with one half as a
// string of digits.
std::optional<long> ReferenceCash(std::string_view text) {
  enum class State { Before, Signed, Whole, Fraction, After } state = State::Before;
  bool negative = false;
  std::string whole, fraction;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    const bool digit = c >= '0' && c <= '9';
    switch (state) {
      case State::Before:
        if (blank) break;
        if (c == '+' || c == '-') {
          negative = c == '-';
          state = State::Signed;
          break;
        }
        [[fallthrough]];
      case State::Signed:
      case State::Whole:
        if (digit) {
          whole += c;
          state = State::Whole;
        } else if (c == '.') {
          state = State::Fraction;
        } else if (blank && state == State::Whole) {
          state = State::After;
        } else {
          return std::nullopt;
        }
        break;
      case State::Fraction:
        if (digit) {
          fraction += c;
        } else if (blank) {
          state = State::After;
        } else {
          return std::nullopt;
        }
        break;
      case State::After:
        if (!blank) return std::nullopt;
        break;
    }
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;

  const std::size_t first = whole.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : whole.substr(first);
  if (digits.size() > 6) return std::nullopt;
  long magnitude = std::stol(digits);

  std::string tail = fraction;
  while (!tail.empty() && tail.back() == '0') tail.pop_back();
  if (tail > "5" || (tail == "5" && magnitude % 2 != 0)) ++magnitude;

  const long value = negative ? -magnitude : magnitude;
  if (value < -32768 || value > 32767) return std::nullopt;
  return value;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  brevix::GameBoard board;
  board.SetCash(brevix::kStartingCash);
  TypedName services(typed);

  const bool wrote_cash = brevix::ApplyPlayerName(board, services);

  const bool cash_code = !typed.empty() && typed[0] == 'x';
  if (!cash_code) {
    Check(!wrote_cash);
    Check(board.Cash() == brevix::kStartingCash);
    Check(board.NamePanel() == (typed.starts_with('g') ? std::string("Cheater!") : typed));
    return 0;
  }
  Check(board.NamePanel() == "Cheater!");
  const std::optional<long> expected = ReferenceCash(std::string_view(typed).substr(1));
  Check(wrote_cash == expected.has_value());
  if (wrote_cash) {
    Check(board.Cash() >= -32768 && board.Cash() <= 32767);
    Check(board.Cash() == static_cast<double>(*expected));
  } else {
    Check(board.Cash() == brevix::kStartingCash);
  }
  return 0;
}
