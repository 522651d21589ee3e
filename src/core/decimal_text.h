#pragma once

#include <string>

namespace brevix {

// Cash, the day count, prices and holdings are whole numbers held in double
// precision and shown as plain decimal text: no grouping, no fraction, no
// exponent, a leading "-" when negative.
std::string DecimalText(double whole_number);

}  // namespace brevix
