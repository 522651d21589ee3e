#include "core/decimal_text.h"

#include <charconv>
#include <cmath>

namespace brevix {

std::string DecimalText(double whole_number) {
  // Fixed notation writes every digit of even the largest double; 310 chars
  // hold its 309 digits and a sign. Adding 0.0 folds -0 into 0.
  char digits[310];
  const auto result = std::to_chars(std::begin(digits), std::end(digits),
                                    std::nearbyint(whole_number) + 0.0, std::chars_format::fixed);
  return std::string(digits, result.ptr);
}

}  // namespace brevix
