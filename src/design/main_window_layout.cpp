/*
 * Expands the layout tables into one flat list in two passes, containers first and contents
 * second, with the per-good rows turned into full controls along the way.
 */
#include "design/main_window_layout.h"

namespace brevix {

std::vector<ControlLayout> MainWindowControls() {
  std::vector<ControlLayout> controls;
  for (const Commodity good : kCommodities) {
    // Only the left edge varies by good: index 0 gives 60, index 1 gives 60 + 1380 = 1440.
    const GoodsFrameLayout& goods = kGoodsFrames[Index(good)];
    controls.push_back({goods.frame, ControlKind::Frame, main_window::ClientArea,
                        GoodsFrameRect(good), goods.caption});
  }
  controls.insert(controls.end(), kOtherFrames.begin(), kOtherFrames.end());
  for (const GoodsFrameLayout& goods : kGoodsFrames) {
    const ControlName in = goods.frame;
    // Places count from the good's own frame, so no good's offset is added here.
    const TwipsRect price = {goods.price_left, kPriceFieldTop, goods.price_width,
                             kPriceFieldHeight};
    const TwipsRect holding = {goods.holding_left, kHoldingFieldTop, goods.holding_width,
                               kHoldingFieldHeight};
    // clang-format off
    const ControlLayout frame_controls[] = {
        {goods.price_caption, ControlKind::Label, in, kPriceCaptionRect, Words("MainWindow", "Price:")},
        {goods.price_field, ControlKind::Label, in, price, {}, kPriceFieldLook},
        {goods.supply_caption, ControlKind::Label, in, kSupplyCaptionRect, Words("MainWindow", "Supply:")},
        {goods.holding_field, ControlKind::Label, in, holding, {}, kHoldingFieldLook},
        {goods.buy, ControlKind::Button, in, kBuyButtonRect, Words("MainWindow", "Buy")},
        {goods.sell, ControlKind::Button, in, kSellButtonRect, Words("MainWindow", "Sell")},
    };
    // clang-format on
    controls.insert(controls.end(), std::begin(frame_controls), std::end(frame_controls));
  }
  controls.insert(controls.end(), kOtherControls.begin(), kOtherControls.end());
  return controls;
}

}  // namespace brevix
