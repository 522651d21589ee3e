#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/control_layout.h"

namespace brevix {

// The main window as it was designed: every control with its designer name,
// its container, its place in twips and its look.

inline constexpr std::string_view kMainWindowName = "Brevix";
inline constexpr std::string_view kMainWindowCaption = "Brevix version 2 by pim - zorvak";
inline constexpr int kClientWidthTwips = 5580;
inline constexpr int kClientHeightTwips = 4020;
inline constexpr int kClientLeftOnScreenTwips = 1485;
inline constexpr int kClientTopOnScreenTwips = 2490;

inline constexpr unsigned kLightGrey = 0xC0C0C0;

// clang-format off
// The controls of the window itself.
inline constexpr std::array kWindowFrames = {
    ControlLayout{"Frame1", ControlKind::Frame, "", {60, 60, 1335, 1275}, "Weed"},
    ControlLayout{"Frame2", ControlKind::Frame, "", {1440, 60, 1335, 1275}, "Acid"},
    ControlLayout{"Frame3", ControlKind::Frame, "", {2820, 60, 1335, 1275}, "Cocain"},
    ControlLayout{"Frame4", ControlKind::Frame, "", {4200, 60, 1335, 1275}, "Herion"},
    ControlLayout{"Frame7", ControlKind::Frame, "", {60, 1380, 1635, 1755}, "Location"},
    ControlLayout{"Frame8", ControlKind::Frame, "", {1740, 1380, 2115, 1755}, "Status"},
    ControlLayout{"Frame5", ControlKind::Frame, "", {3900, 1380, 1575, 675}, "Score"},
    ControlLayout{"Frame6", ControlKind::Frame, "", {3900, 2100, 1575, 1035}, "Weapons"},
    ControlLayout{"Frame9", ControlKind::Frame, "", {60, 3120, 5475, 555}, ""},
};

// The four goods frames hold the same six controls, placed alike; only the
// price and holding fields differ in left and width.
struct GoodsFrameLayout {
  std::string_view frame;
  std::string_view price_caption;
  std::string_view price_field;
  int price_left, price_width;
  std::string_view supply_caption;
  std::string_view holding_field;
  int holding_left, holding_width;
  std::string_view buy;
  std::string_view sell;
  // What a screen reader calls the good, in its frame, its fields, its two
  // buttons and every line it says of it. The frames' captions keep the
  // game's own spelling; a speech synthesizer says these words right.
  std::string_view spoken;
};

inline constexpr std::array kGoodsFrames = {  // in Commodity order
    GoodsFrameLayout{"Frame1", "Label1", "Label5", 480, 735, "Label9", "Label13", 600, 555, "Command1", "Command2", "Weed"},
    GoodsFrameLayout{"Frame2", "Label2", "Label6", 540, 735, "Label10", "Label14", 660, 555, "Command3", "Command4", "Acid"},
    GoodsFrameLayout{"Frame3", "Label3", "Label7", 540, 735, "Label11", "Label15", 660, 555, "Command5", "Command6", "Cocaine"},
    GoodsFrameLayout{"Frame4", "Label4", "Label8", 480, 795, "Label12", "Label16", 600, 675, "Command7", "Command8", "Heroin"},
};

inline constexpr TwipsRect kPriceCaptionRect = {60, 300, 495, 255};
inline constexpr int kPriceFieldTop = 240, kPriceFieldHeight = 375;
inline constexpr TwipsRect kSupplyCaptionRect = {60, 660, 615, 255};
inline constexpr int kHoldingFieldTop = 600, kHoldingFieldHeight = 315;
inline constexpr TwipsRect kBuyButtonRect = {60, 960, 555, 255};
inline constexpr TwipsRect kSellButtonRect = {780, 960, 495, 255};

inline constexpr ControlLook kPriceFieldLook = {.face = FontFace::SansSerif, .point_size = 13.5, .centred = true};
inline constexpr ControlLook kHoldingFieldLook = {.face = FontFace::SansSerif, .point_size = 12,
                                                  .centred = true, .text_rgb = 0x0000FF,
                                                  .back_rgb = kLightGrey};

inline constexpr std::array kOtherControls = {
    ControlLayout{"List2", ControlKind::List, "Frame7", {60, 240, 1515, 1425}, "", {}, "Places to go"},
    ControlLayout{"Label19", ControlKind::Label, "Frame8", {120, 240, 1875, 1095}, "",
                  {.face = FontFace::Comic, .point_size = 8.25}, "Message"},
    ControlLayout{"Command9", ControlKind::Button, "Frame8", {60, 1380, 975, 315}, "Punch", {}, "Punch"},
    ControlLayout{"Command10", ControlKind::Button, "Frame8", {1080, 1380, 975, 315}, "Shoot", {}, "Shoot"},
    ControlLayout{"Label17", ControlKind::Label, "Frame5", {120, 180, 195, 315}, "$",
                  {.face = FontFace::SansSerif, .point_size = 13.5, .text_rgb = 0x008000,
                   .back_rgb = kLightGrey}},
    ControlLayout{"Label18", ControlKind::Label, "Frame5", {300, 240, 1215, 375}, "",
                  {.face = FontFace::SansSerif, .point_size = 12, .bold = true, .text_rgb = 0x00C000},
                  "Cash"},
    ControlLayout{"List1", ControlKind::List, "Frame6", {60, 300, 1455, 645}, "", {}, "Weapons"},
    ControlLayout{"Label20", ControlKind::Label, "Frame9", {60, 180, 1635, 255}, "", {.transparent = true},
                  "Trip stage"},
    ControlLayout{"ProgressBar1", ControlKind::ProgressBar, "Frame9", {1620, 180, 2775, 255}, "", {},
                  "Trip progress"},
    ControlLayout{"Label21", ControlKind::Label, "Frame9", {4500, 180, 435, 315}, "Day"},
    ControlLayout{"Label22", ControlKind::Label, "Frame9", {4920, 180, 495, 315}, "", {}, "Day"},
};

// clang-format on

// Every control in creation order: each container before what it holds.
std::vector<ControlLayout> MainWindowControls();

// The status bar, docked along the bottom of the client area.
inline constexpr std::string_view kStatusBarName = "StatusBar1";
inline constexpr int kStatusBarHeightTwips = 315;
// Panel 1 shows the rank, panel 2 the player's name, side by side from the
// left edge.
struct StatusPanelLayout {
  std::string_view name;
  int width_twips;
  std::string_view description;  // for a screen reader
};
inline constexpr std::array kStatusPanels = {
    StatusPanelLayout{"RankPanel", 2505, "Rank"},
    StatusPanelLayout{"NamePanel", 2775, "Player name"},
};

// The weapons list is 39 px high inside its frame: three rows of 13 px.
// Its up-down bar, this thick, keeps its two arrows square and whole and
// leaves 13 px between them for the slider; the style's own 16 px bar would
// leave 7 px, too few for a slider to show.
inline constexpr int kWeaponListRowPixels = 13;
inline constexpr int kWeaponListScrollBarPixels = 13;

// The order in which the keyboard focus moves.
inline constexpr std::array<std::string_view, 12> kTabOrder = {
    "Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
    "Command7", "Command8", "List1",    "List2",    "Command9", "Command10",
};

}  // namespace brevix
