/*
 * Joins the layout tables into one list: nine frames, six controls for each of the four goods,
 * then eleven others, 44 in all.
 */
#include "shell/main_window_layout.h"

namespace brevix {

std::vector<ControlLayout> MainWindowControls() {
  std::vector<ControlLayout> controls(kWindowFrames.begin(), kWindowFrames.end());
  for (const GoodsFrameLayout& goods : kGoodsFrames) {
    const auto in = goods.frame;
    controls.push_back({goods.price_caption, ControlKind::Label, in, kPriceCaptionRect, "Price:"});
    // Only left and width come from the good's own row; in Frame1 the rectangle comes out as {480,
    // 240, 735, 375}.
    controls.push_back({goods.price_field,
                        ControlKind::Label,
                        in,
                        {goods.price_left, kPriceFieldTop, goods.price_width, kPriceFieldHeight},
                        "",
                        kPriceFieldLook});
    controls.push_back(
        {goods.supply_caption, ControlKind::Label, in, kSupplyCaptionRect, "Supply:"});
    controls.push_back(
        {goods.holding_field,
         ControlKind::Label,
         in,
         {goods.holding_left, kHoldingFieldTop, goods.holding_width, kHoldingFieldHeight},
         "",
         kHoldingFieldLook});
    controls.push_back({goods.buy, ControlKind::Button, in, kBuyButtonRect, "Buy"});
    controls.push_back({goods.sell, ControlKind::Button, in, kSellButtonRect, "Sell"});
  }
  // These name frames such as Frame7 as their container, so they must come after the frames put in
  // at the top.
  controls.insert(controls.end(), kOtherControls.begin(), kOtherControls.end());
  return controls;
}

}  // namespace brevix
