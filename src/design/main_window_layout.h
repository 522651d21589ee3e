#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commodity.h"
#include "core/game_board.h"
#include "core/game_text.h"
#include "core/runtime_services.h"
#include "core/tables.h"
#include "design/control_layout.h"
#include "design/control_name.h"

namespace brevix {

// The main window as it was designed: every control with its designer name,
// its container, its place in twips and its look.

// The designer's names of the window and its controls, and ours for what
// the designer left unnamed.
namespace main_window {
inline constexpr ControlName Brevix{"Brevix"};
inline constexpr ControlName ClientArea{"ClientArea"};
inline constexpr ControlName Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"}, Frame4{"Frame4"},
    Frame5{"Frame5"}, Frame6{"Frame6"}, Frame7{"Frame7"}, Frame8{"Frame8"}, Frame9{"Frame9"};
inline constexpr ControlName Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
    Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"},
    Label10{"Label10"}, Label11{"Label11"}, Label12{"Label12"}, Label13{"Label13"},
    Label14{"Label14"}, Label15{"Label15"}, Label16{"Label16"}, Label17{"Label17"},
    Label18{"Label18"}, Label19{"Label19"}, Label20{"Label20"}, Label21{"Label21"},
    Label22{"Label22"};
inline constexpr ControlName Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
    Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"}, Command7{"Command7"},
    Command8{"Command8"}, Command9{"Command9"}, Command10{"Command10"};
inline constexpr ControlName List1{"List1"}, List2{"List2"};
inline constexpr ControlName ProgressBar1{"ProgressBar1"};
inline constexpr ControlName StatusBar1{"StatusBar1"}, RankPanel{"RankPanel"},
    NamePanel{"NamePanel"};
inline constexpr ControlName mnuitemfile{"mnuitemfile"}, newe{"newe"}, lol{"lol"}, ijd{"ijd"},
    iou{"iou"}, dd{"dd"};
inline constexpr ControlName Timer1{"Timer1"}, Timer2{"Timer2"}, Timer3{"Timer3"};
// The window's keys that no control shows: where the player is, and the
// File menu opened from the keyboard.
inline constexpr ControlName WhereAmI{"WhereAmI"}, OpenFileMenu{"OpenFileMenu"};

// What the controls outside the goods frames are, for the code beyond these
// tables. A good's own controls are named by its good, below.
inline constexpr ControlName CashSign = Label17, CashField = Label18;
inline constexpr ControlName MessageField = Label19;
inline constexpr ControlName PlacesFrame = Frame7, StatusFrame = Frame8, ScoreFrame = Frame5,
                             WeaponsFrame = Frame6;
inline constexpr ControlName TripStrip = Frame9, TripStageField = Label20, TripBar = ProgressBar1;
inline constexpr ControlName DayCaption = Label21, DayField = Label22;
inline constexpr ControlName PunchButton = Command9, ShootButton = Command10;
inline constexpr ControlName WeaponList = List1, PlaceList = List2;
inline constexpr ControlName StatusBar = StatusBar1;
inline constexpr ControlName FileMenu = mnuitemfile, NewGameItem = newe, SaveGameItem = lol,
                             LoadGameItem = ijd, MenuSeparator = iou, ExitItem = dd;
inline constexpr ControlName RankTimer = Timer1, ShootTimer = Timer2, ArsenalTimer = Timer3;
}  // namespace main_window

inline constexpr unsigned kLightGrey = 0xC0C0C0;

// What each good is called, in Commodity order: its frame's caption, in the
// game's own spelling, and what a screen reader calls it, in its frame, its
// fields, its two buttons and every line it says of it. A speech synthesizer
// says these words right.
struct GoodWords {
  Commodity good;
  GameWords caption;
  GameWords spoken;
};
inline constexpr std::array<GoodWords, kCommodityCount> kGoodWords = {{
    {Commodity::Weed, Words("MainWindow", "Weed"), Words("Speech", "Weed")},
    {Commodity::Acid, Words("MainWindow", "Acid"), Words("Speech", "Acid")},
    {Commodity::Cocaine, Words("MainWindow", "Cocain"), Words("Speech", "Cocaine")},
    {Commodity::Heroin, Words("MainWindow", "Herion"), Words("Speech", "Heroin")},
}};
static_assert(OneRowPerGoodInOrder(kGoodWords),
              "kGoodWords needs one row for every good, in Commodity order");

// The goods frames stand side by side along the top, one per good in
// Commodity order, each a step to the right of the one before.
inline constexpr int kGoodsFrameLeft = 60, kGoodsFrameStep = 1380;
inline constexpr int kGoodsFrameTop = 60, kGoodsFrameWidth = 1335, kGoodsFrameHeight = 1275;
constexpr TwipsRect GoodsFrameRect(Commodity good) {
  return {kGoodsFrameLeft + Index(good) * kGoodsFrameStep, kGoodsFrameTop, kGoodsFrameWidth,
          kGoodsFrameHeight};
}
// The client area ends a gap past the last goods frame, so another good
// widens the window.
inline constexpr int kClientWidth = kGoodsFrameLeft + kCommodityCount * kGoodsFrameStep;

inline constexpr WindowLayout kMainWindowLayout = {
    Words("MainWindow", "Brevix version 2 by pim - zorvak"), {1485, 2490, kClientWidth, 4020}};

// Every goods frame holds the same six controls, placed alike; only the price
// and holding fields differ in left and width.
struct GoodsFrameControls {
  ControlName frame;
  ControlName price_caption, price_field;
  int price_left, price_width;
  ControlName supply_caption, holding_field;
  int holding_left, holding_width;
  ControlName buy, sell;
};

// clang-format off
inline constexpr std::array kDesignedGoodsFrames = {  // in Commodity order
    GoodsFrameControls{.frame = main_window::Frame1,
                       .price_caption = main_window::Label1, .price_field = main_window::Label5,
                       .price_left = 480, .price_width = 735,
                       .supply_caption = main_window::Label9, .holding_field = main_window::Label13,
                       .holding_left = 600, .holding_width = 555,
                       .buy = main_window::Command1, .sell = main_window::Command2},
    GoodsFrameControls{.frame = main_window::Frame2,
                       .price_caption = main_window::Label2, .price_field = main_window::Label6,
                       .price_left = 540, .price_width = 735,
                       .supply_caption = main_window::Label10, .holding_field = main_window::Label14,
                       .holding_left = 660, .holding_width = 555,
                       .buy = main_window::Command3, .sell = main_window::Command4},
    GoodsFrameControls{.frame = main_window::Frame3,
                       .price_caption = main_window::Label3, .price_field = main_window::Label7,
                       .price_left = 540, .price_width = 735,
                       .supply_caption = main_window::Label11, .holding_field = main_window::Label15,
                       .holding_left = 660, .holding_width = 555,
                       .buy = main_window::Command5, .sell = main_window::Command6},
    GoodsFrameControls{.frame = main_window::Frame4,
                       .price_caption = main_window::Label4, .price_field = main_window::Label8,
                       .price_left = 480, .price_width = 795,
                       .supply_caption = main_window::Label12, .holding_field = main_window::Label16,
                       .holding_left = 600, .holding_width = 675,
                       .buy = main_window::Command7, .sell = main_window::Command8},
};
// clang-format on

// A good that came after the designer has a frame laid out as the last one
// designed, whose fields are the widest, and its controls are named after
// the good as a screen reader calls it: "SpeedFrame", "SpeedPrice".
inline constexpr std::string_view kFrameRole = "Frame", kPriceCaptionRole = "PriceCaption",
                                  kPriceRole = "Price", kSupplyCaptionRole = "SupplyCaption",
                                  kHeldRole = "Held", kBuyRole = "Buy", kSellRole = "Sell";

// The characters of such a name. A ControlName only views its text, so the
// text has a variable of its own, as a designer's name has its literal.
template <std::size_t Good, const std::string_view& Role>
inline constexpr auto kNamedAfterGood = [] {
  constexpr std::string_view good = kGoodWords[Good].spoken.english;
  std::array<char, good.size() + Role.size()> text{};
  std::ranges::copy(good, text.begin());
  std::ranges::copy(Role, text.begin() + good.size());
  return text;
}();

template <std::size_t Good, const std::string_view& Role>
constexpr ControlName NamedAfterGood() {
  const auto& text = kNamedAfterGood<Good, Role>;
  return ControlName({text.data(), text.size()});
}

template <std::size_t Good>
constexpr GoodsFrameControls UndesignedGoodsFrame() {
  GoodsFrameControls controls = kDesignedGoodsFrames.back();
  controls.frame = NamedAfterGood<Good, kFrameRole>();
  controls.price_caption = NamedAfterGood<Good, kPriceCaptionRole>();
  controls.price_field = NamedAfterGood<Good, kPriceRole>();
  controls.supply_caption = NamedAfterGood<Good, kSupplyCaptionRole>();
  controls.holding_field = NamedAfterGood<Good, kHeldRole>();
  controls.buy = NamedAfterGood<Good, kBuyRole>();
  controls.sell = NamedAfterGood<Good, kSellRole>();
  return controls;
}

// A good's frame: its controls, its caption and what a screen reader calls
// the good.
struct GoodsFrameLayout : GoodsFrameControls {
  GameWords caption;
  GameWords spoken;
};

template <std::size_t Good>
constexpr GoodsFrameLayout GoodsFrameAt() {
  const GoodWords& words = kGoodWords[Good];
  if constexpr (Good < kDesignedGoodsFrames.size()) {
    return {kDesignedGoodsFrames[Good], words.caption, words.spoken};
  } else {
    return {UndesignedGoodsFrame<Good>(), words.caption, words.spoken};
  }
}

template <std::size_t... Good>
constexpr std::array<GoodsFrameLayout, sizeof...(Good)> GoodsFrames(std::index_sequence<Good...>) {
  return {{GoodsFrameAt<Good>()...}};
}

// Every good's frame, in Commodity order.
inline constexpr std::array<GoodsFrameLayout, kCommodityCount> kGoodsFrames =
    GoodsFrames(std::make_index_sequence<kCommodityCount>());

// clang-format off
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

// The other frames of the window itself: the middle band and the trip strip.
inline constexpr std::array kOtherFrames = {
    ControlLayout{main_window::Frame7, ControlKind::Frame, main_window::ClientArea, {60, 1380, 1635, 1755}, Words("MainWindow", "Location")},
    ControlLayout{main_window::Frame8, ControlKind::Frame, main_window::ClientArea, {1740, 1380, 2115, 1755}, Words("MainWindow", "Status")},
    ControlLayout{main_window::Frame5, ControlKind::Frame, main_window::ClientArea, {3900, 1380, 1575, 675}, Words("MainWindow", "Score")},
    ControlLayout{main_window::Frame6, ControlKind::Frame, main_window::ClientArea, {3900, 2100, 1575, 1035}, Words("MainWindow", "Weapons")},
    ControlLayout{main_window::Frame9, ControlKind::Frame, main_window::ClientArea, {60, 3120, 5475, 555}, {}},
};

// What those frames hold.
inline constexpr std::array kOtherControls = {
    ControlLayout{main_window::List2, ControlKind::List, main_window::Frame7, {60, 240, 1515, 1425}, {}, {}, Words("MainWindow", "Places to go")},
    ControlLayout{main_window::Label19, ControlKind::Label, main_window::Frame8, {120, 240, 1875, 1095}, {},
                  {.face = FontFace::Comic, .point_size = 8.25}, Words("MainWindow", "Message")},
    ControlLayout{main_window::Command9, ControlKind::Button, main_window::Frame8, {60, 1380, 975, 315}, Words("MainWindow", "Punch"), {}, Words("MainWindow", "Punch")},
    ControlLayout{main_window::Command10, ControlKind::Button, main_window::Frame8, {1080, 1380, 975, 315}, Words("MainWindow", "Shoot"), {}, Words("MainWindow", "Shoot")},
    ControlLayout{main_window::Label17, ControlKind::Label, main_window::Frame5, {120, 180, 195, 315}, AsWritten("$"),
                  {.face = FontFace::SansSerif, .point_size = 13.5, .text_rgb = 0x008000,
                   .back_rgb = kLightGrey}},
    ControlLayout{main_window::Label18, ControlKind::Label, main_window::Frame5, {300, 240, 1215, 375}, {},
                  {.face = FontFace::SansSerif, .point_size = 12, .bold = true, .text_rgb = 0x00C000},
                  Words("MainWindow", "Cash")},
    ControlLayout{main_window::List1, ControlKind::List, main_window::Frame6, {60, 300, 1455, 645}, {}, {}, Words("MainWindow", "Weapons")},
    ControlLayout{main_window::Label20, ControlKind::Label, main_window::Frame9, {60, 180, 1635, 255}, {}, {.transparent = true},
                  Words("MainWindow", "Trip stage")},
    ControlLayout{main_window::ProgressBar1, ControlKind::ProgressBar, main_window::Frame9, {1620, 180, 2775, 255}, {}, {},
                  Words("MainWindow", "Trip progress")},
    ControlLayout{main_window::Label21, ControlKind::Label, main_window::Frame9, {4500, 180, 435, 315}, Words("MainWindow", "Day")},
    ControlLayout{main_window::Label22, ControlKind::Label, main_window::Frame9, {4920, 180, 495, 315}, {}, {}, Words("MainWindow", "Day")},
};
// clang-format on

// Every control in creation order: each container before what it holds.
std::vector<ControlLayout> MainWindowControls();

// The buttons, in GameButton order: each good's Buy and Sell from its frame,
// then Punch and Shoot.
inline constexpr std::array<ControlName, kGameButtonCount> kGameButtonNames =
    TableOf<kGameButtonCount>([](std::size_t at) {
      const GameButton button = GameButton(at);
      if (button == GameButton::Punch) return main_window::Command9;
      if (button == GameButton::Shoot) return main_window::Command10;
      const Commodity good = TradedGood(button);
      const GoodsFrameLayout& frame = kGoodsFrames[Index(good)];
      return button == BuyButton(good) ? frame.buy : frame.sell;
    });

// A good's frame and its controls, and a button by what it does.
constexpr ControlName GoodsFrame(Commodity good) { return kGoodsFrames[Index(good)].frame; }
constexpr ControlName PriceCaption(Commodity good) {
  return kGoodsFrames[Index(good)].price_caption;
}
constexpr ControlName PriceField(Commodity good) { return kGoodsFrames[Index(good)].price_field; }
constexpr ControlName SupplyCaption(Commodity good) {
  return kGoodsFrames[Index(good)].supply_caption;
}
constexpr ControlName HoldingField(Commodity good) {
  return kGoodsFrames[Index(good)].holding_field;
}
constexpr ControlName ButtonName(GameButton button) { return kGameButtonNames[Index(button)]; }

// The timers, in GameTimer order.
inline constexpr std::array<ControlName, kGameTimerCount> kGameTimerNames = {
    main_window::RankTimer, main_window::ShootTimer, main_window::ArsenalTimer};

// The menu bar's one menu, File, and its items in order. The separator is
// an item with no caption.
struct MenuItemLayout {
  ControlName name;
  GameWords caption;
  char ctrl_key;  // the shortcut is Ctrl and this key; 0 for none
  bool enabled;
};
inline constexpr GameWords kFileMenuCaption = Words("MainWindow", "File");
inline constexpr std::array kFileMenu = {
    MenuItemLayout{main_window::newe, Words("MainWindow", "New Game..."), 'N', true},
    // Saving and loading were never built; the items stay greyed out.
    MenuItemLayout{main_window::lol, Words("MainWindow", "Save Game..."), 'S', false},
    MenuItemLayout{main_window::ijd, Words("MainWindow", "Load Game..."), 'L', false},
    MenuItemLayout{main_window::iou, {}, 0, true},
    MenuItemLayout{main_window::dd, Words("MainWindow", "Exit"), 'Q', true},
};

// The status bar, docked along the bottom of the client area.
inline constexpr int kStatusBarHeightTwips = 315;
// Panel 1 shows the rank, panel 2 the player's name, side by side from the
// left edge.
struct StatusPanelLayout {
  ControlName name;
  int width_twips;
  GameWords description;  // for a screen reader
};
inline constexpr std::array kStatusPanels = {
    StatusPanelLayout{main_window::RankPanel, 2505, Words("MainWindow", "Rank")},
    StatusPanelLayout{main_window::NamePanel, 2775, Words("MainWindow", "Player name")},
};

// The weapons list is 39 px high inside its frame: three rows of 13 px.
// Its up-down bar, this thick, keeps its two arrows square and whole and
// leaves 13 px between them for the slider; the style's own 16 px bar would
// leave 7 px, too few for a slider to show.
inline constexpr int kWeaponListRowPixels = 13;
inline constexpr int kWeaponListScrollBarPixels = 13;

// The order in which the keyboard focus moves: the trade buttons, good by
// good, then the two lists, then Punch and Shoot.
inline constexpr auto kTabOrder =
    Joined(TableOf<Index(GameButton::Punch)>([](std::size_t at) { return kGameButtonNames[at]; }),
           std::array{main_window::List1, main_window::List2, main_window::Command9,
                      main_window::Command10});

}  // namespace brevix
