#pragma once

#include <array>
#include <cstddef>

#include "core/tables.h"

namespace brevix {

// The goods, in window order. Every table with a row per good is held to
// kCommodityCount, so a good added here stops the build at each table that
// still lacks its row.
enum class Commodity {
  Weed,
  Acid,
  Cocaine,
  Heroin,
  // Not a good: how many there are. A new good goes above.
  Count
};

constexpr int Index(Commodity good) { return static_cast<int>(good); }

inline constexpr int kCommodityCount = Index(Commodity::Count);

inline constexpr std::array<Commodity, kCommodityCount> kCommodities =
    TableOf<kCommodityCount>([](std::size_t good) { return Commodity(good); });

// Whether a table of rows that each name their good has one row for every
// good, in Commodity order.
template <typename Rows>
constexpr bool OneRowPerGoodInOrder(const Rows& rows) {
  if (std::size(rows) != std::size_t{kCommodityCount}) return false;
  for (const Commodity good : kCommodities) {
    if (rows[Index(good)].good != good) return false;
  }
  return true;
}

// Whether a list names every good exactly once, in any order.
template <typename Goods>
constexpr bool EveryGoodOnce(const Goods& goods) {
  if (std::size(goods) != std::size_t{kCommodityCount}) return false;
  for (const Commodity good : kCommodities) {
    int seen = 0;
    for (const Commodity listed : goods) seen += listed == good ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}

}  // namespace brevix
