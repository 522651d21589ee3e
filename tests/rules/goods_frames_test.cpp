// The goods frames of the main window's layout, for a good the designer
// never laid out: every good the game has today has a designed frame, so
// these ask the rule for one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "design/main_window_layout.h"

namespace brevix {
namespace {

// A good beyond the designer's frames names its controls after itself, so a
// control of the window is found by name and none is taken for another; and
// its price and holding fields cover those of every designed frame, so that
// whatever fits in theirs fits in its own.
TEST(GoodsFrames, AnUndesignedFrameIsNamedAfterItsGoodWithFieldsAsWideAsAny) {
  const GoodsFrameControls frame = UndesignedGoodsFrame<Index(Commodity::Acid)>();
  const std::vector<std::pair<ControlName, std::string_view>> names = {
      {frame.frame, "AcidFrame"},        {frame.price_caption, "AcidPriceCaption"},
      {frame.price_field, "AcidPrice"},  {frame.supply_caption, "AcidSupplyCaption"},
      {frame.holding_field, "AcidHeld"}, {frame.buy, "AcidBuy"},
      {frame.sell, "AcidSell"},
  };
  const std::vector<ControlLayout> window = MainWindowControls();
  for (const auto& [name, expected] : names) {
    EXPECT_EQ(name.Text(), expected);
    EXPECT_TRUE(std::ranges::none_of(
        window, [name = name](const ControlLayout& control) { return control.name == name; }))
        << expected << " is already a control of the window";
  }

  for (const GoodsFrameControls& designed : kDesignedGoodsFrames) {
    EXPECT_LE(frame.price_left, designed.price_left);
    EXPECT_GE(frame.price_left + frame.price_width, designed.price_left + designed.price_width);
    EXPECT_LE(frame.holding_left, designed.holding_left);
    EXPECT_GE(frame.holding_left + frame.holding_width,
              designed.holding_left + designed.holding_width);
  }
}

}  // namespace
}  // namespace brevix
