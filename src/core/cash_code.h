#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brevix {

// Reads the number after the "x" of the cash code as a 16-bit whole number.
//
// Accepted: blanks (spaces and tabs) before and after, one leading "+" or
// "-", decimal digits with an optional fraction after a "." (either side of
// the point may be empty, not both). The value is rounded to the nearest
// whole number, a half going to the even neighbour, and must then lie within
// -32768 to 32767. The rounding works on the digits as typed, so no digit is
// lost to binary floating point however long the text.
//
// Refused: everything else, including exponents, digit grouping, currency
// signs, hexadecimal, a "," as the fraction separator whatever the locale,
// and the spellings of infinity and not-a-number.
std::optional<std::int16_t> ParseCashCode(std::string_view text);

}  // namespace brevix
