/*
 * Compares place names byte by byte after folding case; GameBoard::AddLocation finds its insertion
 * point with this order.
 */
#include "core/location_table.h"

#include <algorithm>

namespace brevix {
namespace {

constexpr unsigned char FoldCase(char c) {
  // Unsigned, so bytes above 127 sort after the ASCII letters on every platform.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace

bool PlaceNameLess(std::string_view left, std::string_view right) {
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                      [](char a, char b) { return FoldCase(a) < FoldCase(b); });
}

}  // namespace brevix
