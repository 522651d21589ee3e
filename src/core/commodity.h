#pragma once

#include <array>

namespace brevix {

// The four goods, in window order.
enum class Commodity { Weed = 0, Acid = 1, Cocaine = 2, Heroin = 3 };

inline constexpr int kCommodityCount = 4;
inline constexpr std::array<Commodity, kCommodityCount> kCommodities = {
    Commodity::Weed, Commodity::Acid, Commodity::Cocaine, Commodity::Heroin};

constexpr int Index(Commodity good) { return static_cast<int>(good); }

}  // namespace brevix
