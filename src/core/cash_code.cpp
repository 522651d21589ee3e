/*
 * Reads typed text into a 16-bit number by trimming it, taking the sign, splitting at the point,
 * checking the digits and rounding. Rounding works on the magnitude and the sign returns
 * afterwards, so 2.5 and -2.5 give 2 and -2. The range check comes last because rounding can carry
 * a value out of range.
 */
#include "core/cash_code.h"

#include <algorithm>
#include <limits>

namespace brevix {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// True for an empty run, which lets ".5" and "5." through.
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

}  // namespace

std::optional<std::int16_t> ParseCashCode(std::string_view text) {
  text = TrimBlanks(text);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  // A second point stays in the fraction, where AllDigits refuses it.
  const auto point = text.find('.');
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (!AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

  // With no digit but 0, the search gives npos and min cuts it to the size, so "000" becomes empty
  // and counts as 0.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  // Six or more significant digits are out of range before any rounding.
  constexpr std::size_t kMostWholeDigits = 5;
  if (whole.size() > kMostWholeDigits) return std::nullopt;

  long magnitude = 0;
  for (const char digit : whole) magnitude = magnitude * 10 + (digit - '0');

  if (!fraction.empty()) {
    const char first = fraction.front();
    // Looks past the first digit, so 2.5 stays 2 while 2.501 becomes 3; the odd 3.5 becomes 4.
    const bool above_half = fraction.find_first_not_of('0', 1) != std::string_view::npos;
    const bool rounds_up = first > '5' || (first == '5' && (above_half || magnitude % 2 == 1));
    if (rounds_up) ++magnitude;
  }

  const long value = negative ? -magnitude : magnitude;
  // 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to -32768 and passes.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace brevix
