// The game's icon as the desktop's icon theme gets it: at each size a
// desktop asks for, the same picture as the window's own, drawn as pixel
// art is; and the scalable picture, the window's own pixel for pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "icons/icons.h"

namespace brevix {
namespace {

constexpr int kDrawnSize = 32;  // the game's own icon, as the window shows it

QImage Drawn(int size) { return MainWindowIconImage(size).convertToFormat(QImage::Format_ARGB32); }

// The colour of a pixel, the transparent mask as one colour whatever its RGB.
QRgb ColourAt(const QImage& picture, int x, int y) {
  const QRgb pixel = picture.pixel(x, y);
  return qAlpha(pixel) == 0 ? 0 : pixel;
}

// How much of each cell of a `cells` x `cells` grid over the picture each
// colour covers, from a fine grid of samples, whatever the picture's size.
using Cover = std::map<QRgb, double>;
std::vector<Cover> Coverage(const QImage& picture, int cells) {
  constexpr int kSamples = 32;  // a side of a cell
  std::vector<Cover> coverage(cells * cells);
  for (int cell = 0; cell < cells * cells; ++cell) {
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        const double x = (cell % cells + (column + 0.5) / kSamples) * picture.width() / cells;
        const double y = (cell / cells + (row + 0.5) / kSamples) * picture.height() / cells;
        coverage[cell][ColourAt(picture, int(x), int(y))] += 1.0 / (kSamples * kSamples);
      }
    }
  }
  return coverage;
}

// The largest share of a cell that is one colour in one picture and
// another in the other.
double LargestDifference(const std::vector<Cover>& one, const std::vector<Cover>& other) {
  double largest = 0;
  for (std::size_t cell = 0; cell < one.size(); ++cell) {
    std::set<QRgb> colours;
    for (const auto& [colour, share] : one[cell]) colours.insert(colour);
    for (const auto& [colour, share] : other[cell]) colours.insert(colour);
    double difference = 0;
    for (const QRgb colour : colours) {
      const auto in = [colour](const Cover& cover) {
        const auto found = cover.find(colour);
        return found == cover.end() ? 0.0 : found->second;
      };
      difference += std::abs(in(one[cell]) - in(other[cell])) / 2;
    }
    largest = std::max(largest, difference);
  }
  return largest;
}

// Where two pictures of one size first differ, as "(x, y) #one, not #other";
// empty where they are the same.
std::string FirstDifference(const QImage& one, const QImage& other) {
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.pixel(x, y) != other.pixel(x, y)) {
        return QString("(%1, %2) #%3, not #%4")
            .arg(x)
            .arg(y)
            .arg(one.pixel(x, y), 8, 16, QChar(u'0'))
            .arg(other.pixel(x, y), 8, 16, QChar(u'0'))
            .toStdString();
      }
    }
  }
  return {};
}

class DesktopIcon : public ::testing::TestWithParam<int> {};

// Smoothing would blur the coin's two colours into others and its mask into
// half-transparent pixels: every pixel is one of the drawing's colours, or
// the mask.
TEST_P(DesktopIcon, HoldsOnlyTheDrawingsColours) {
  const int size = GetParam();
  const QImage icon = Drawn(size);
  ASSERT_EQ(icon.size(), QSize(size, size));
  const QImage drawing = Drawn(kDrawnSize);
  std::set<QRgb> colours;
  for (int y = 0; y < kDrawnSize; ++y) {
    for (int x = 0; x < kDrawnSize; ++x) colours.insert(ColourAt(drawing, x, y));
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      ASSERT_TRUE(colours.count(ColourAt(icon, x, y)))
          << "(" << x << ", " << y << ") is #" << std::hex << icon.pixel(x, y);
    }
  }
}

// Seen from afar, a sixteenth of the picture at a time, each size is the
// window's coin: as large in its frame, in the same place, with its ring
// and its dollar sign where the drawing has them. The sizes drawn again by
// hand differ from the drawing by a sixth of some sixteenth at most; a coin
// one pixel out of place, one too small for its frame or one without its
// dollar sign, by nearly a quarter or more.
TEST_P(DesktopIcon, IsTheWindowsCoinSeenFromAfar) {
  constexpr int kCells = 4;
  constexpr double kMostDifference = 0.2;
  const double difference =
      LargestDifference(Coverage(Drawn(GetParam()), kCells), Coverage(Drawn(kDrawnSize), kCells));
  EXPECT_LT(difference, kMostDifference);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, ::testing::Values(BREVIX_ICON_SIZES),
                         [](const auto& test) { return std::to_string(test.param); });

// A size that no drawing makes in whole steps would be a blurred one.
TEST(DesktopIcon, IsNotDrawnAtASizeNoDrawingMakes) {
  for (const int size : {0, 20, 33, 50}) EXPECT_TRUE(MainWindowIconImage(size).isNull()) << size;
}

// The scalable icon, drawn at the game's own size and at eight times it, is
// the drawing square for square: none missing, none out of place, none
// smoothed into its neighbours.
TEST(ScalableIcon, DrawsTheWindowsIconPixelForPixel) {
  QSvgRenderer svg(MainWindowIconSvg());
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, kDrawnSize, kDrawnSize));
  for (const int size : {kDrawnSize, 8 * kDrawnSize}) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(FirstDifference(picture, Drawn(size)), "") << "at " << size << " x " << size;
  }
}

}  // namespace
}  // namespace brevix
