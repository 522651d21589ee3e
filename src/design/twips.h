#pragma once

namespace brevix {

// The window's geometry is designed in twips, 1440 to the inch; at 96 dots
// per inch 15 of them make one logical pixel. Tables keep twips, and this is
// the one place that converts them.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace brevix
