#pragma once

#include <array>
#include <string_view>

namespace brevix {

// The four goods, in window order.
enum class Commodity { Weed = 0, Acid = 1, Cocaine = 2, Heroin = 3 };

inline constexpr int kCommodityCount = 4;
inline constexpr std::array<Commodity, kCommodityCount> kCommodities = {
    Commodity::Weed, Commodity::Acid, Commodity::Cocaine, Commodity::Heroin};

constexpr int Index(Commodity good) { return static_cast<int>(good); }

// How the frame captions spell them.
constexpr std::string_view FrameCaption(Commodity good) {
  constexpr std::array<std::string_view, kCommodityCount> captions = {"Weed", "Acid", "Cocain",
                                                                      "Herion"};
  return captions[Index(good)];
}

}  // namespace brevix
