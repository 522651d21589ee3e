#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commodity.h"
#include "core/game_text.h"
#include "core/tables.h"

namespace brevix {

// The trade and fight buttons, in the window's order: each good's Buy and
// Sell, good by good, then Punch and Shoot.
inline constexpr int kTradeButtonsPerGood = 2;  // Buy, then Sell
enum class GameButton {
  Punch = kTradeButtonsPerGood * kCommodityCount,
  Shoot,
};

constexpr int Index(GameButton button) { return static_cast<int>(button); }

inline constexpr int kGameButtonCount = Index(GameButton::Shoot) + 1;

constexpr GameButton BuyButton(Commodity good) {
  return GameButton(kTradeButtonsPerGood * Index(good));
}
constexpr GameButton SellButton(Commodity good) {
  return GameButton(kTradeButtonsPerGood * Index(good) + 1);
}

// Whether the button spends or earns: Buy and Sell. A key pressed twice on one
// of these trades twice, so the keyboard focus is never handed to one.
constexpr bool Trades(GameButton button) { return Index(button) < Index(GameButton::Punch); }

// The good a trade button buys or sells.
constexpr Commodity TradedGood(GameButton button) {
  return Commodity(Index(button) / kTradeButtonsPerGood);
}

// Every kind of write the board reports to its views. Where a field has one
// value per good or per button, the report carries that index.
enum class BoardField {
  Cash,  // raised by every write, changed or not
  DayCount,
  Price,        // index: Commodity
  Holding,      // index: Commodity
  WeaponAdded,  // index: the new entry
  WeaponsCleared,
  WeaponSelection,
  LocationAdded,  // index: where the entry went in
  LocationSelection,
  LocationListEnabled,
  MessageLine,
  StageLine,
  TripProgress,
  RankPanel,
  NamePanel,
  ButtonEnabled,  // index: GameButton
};

// What listens to the board: the window's display, its news and its timers.
// Each is told of every write as it happens, so whatever the rules do, even
// in the middle of a trip, is on show at once.
class BoardView {
 public:
  virtual ~BoardView() = default;
  virtual void FieldWritten(BoardField field, int index) = 0;
};

struct TripProgressBar {
  static constexpr int kMinimum = 0;  // no operation moves it
  int maximum = 100;
  int value = 0;
};

inline constexpr double kStartingCash = 55;
// Cash of exactly this much brings the arsenal.
inline constexpr double kArsenalCash = 420;
inline constexpr GameWords kOpeningMessage =
    Words("Board",
          "Choose a place to goto on the left then choose to buy or sell any of your shit or "
          "atempt to harm them.");
inline constexpr GameWords kOpeningStage = Words("Board", "Begin");
inline constexpr GameWords kBeginnerRank = Words("Ranks", "Beginner Dealer");
inline constexpr GameWords kOpeningName = Words("Board", "Name");

// The whole state of a game. Each field is on show in one control of the main
// window; the values here are what the player sees. Operations read every
// value at the moment they need it and keep no copy between events.
class GameBoard {
 public:
  explicit GameBoard(BoardView* view = nullptr) {
    if (view != nullptr) views_.push_back(view);
  }
  GameBoard(const GameBoard&) = delete;
  GameBoard& operator=(const GameBoard&) = delete;

  // Tells `view` of every write from now on, after the views added before it.
  void AddView(BoardView& view) { views_.push_back(&view); }
  // Tells no view of any write from now on.
  void RemoveViews() { views_.clear(); }

  // Advances whenever a value on the board changes; a write of the value a
  // field already holds leaves it as it was.
  std::uint64_t Revision() const { return revision_; }

  double Cash() const { return cash_; }
  std::string CashText() const;
  // Raises the cash change notification even when the value stays the same.
  void SetCash(double cash);

  double DayCount() const { return day_count_; }
  void SetDayCount(double days);

  double Price(Commodity good) const { return prices_[Index(good)]; }
  void SetPrice(Commodity good, double price);

  double Holding(Commodity good) const { return holdings_[Index(good)]; }
  void SetHolding(Commodity good, double units);

  // Weapons, in the order added; not sorted, names may repeat. The game's
  // own weapons are its words; a weapon named at the prompt is as typed.
  const std::vector<Text>& Weapons() const { return weapons_; }
  // Their names in English.
  std::vector<std::string> WeaponNames() const;
  std::size_t WeaponCount() const { return weapons_.size(); }
  void AppendWeapon(Text name);
  void ClearWeapons();
  std::optional<std::size_t> SelectedWeaponIndex() const { return selected_weapon_; }
  // The selected entry; an empty text when nothing is selected.
  Text SelectedWeapon() const;
  void SelectWeapon(std::optional<std::size_t> index);

  // Places, always in sorted order without regard to letter case.
  const std::vector<std::string>& Locations() const { return locations_; }
  void AddLocation(std::string name);
  std::optional<std::size_t> SelectedLocationIndex() const { return selected_location_; }
  std::string_view SelectedLocation() const;
  void SelectLocation(std::optional<std::size_t> index);
  bool LocationListEnabled() const { return location_list_enabled_; }
  void SetLocationListEnabled(bool enabled);

  // The texts of the board, each as the shell shows it (MessageText, ...)
  // and in English (MessageLine, ...).
  const Text& MessageText() const { return message_line_; }
  std::string MessageLine() const { return message_line_.English(); }
  void SetMessageLine(Text text);

  const Text& StageText() const { return stage_line_; }
  std::string StageLine() const { return stage_line_.English(); }
  void SetStageLine(Text text);

  const TripProgressBar& TripProgress() const { return trip_progress_; }
  void SetTripProgressMaximum(int maximum);
  void SetTripProgressValue(int value);

  const Text& RankText() const { return rank_panel_; }
  std::string RankPanel() const { return rank_panel_.English(); }
  void SetRankPanel(Text text);

  const Text& NameText() const { return name_panel_; }
  std::string NamePanel() const { return name_panel_.English(); }
  void SetNamePanel(Text text);

  bool ButtonEnabled(GameButton button) const { return buttons_enabled_[Index(button)]; }
  void SetButtonEnabled(GameButton button, bool enabled);

 private:
  // Stores `value` in `field`, then tells the views of the write.
  template <typename T, typename U>
  void Write(T& field, U&& value, BoardField written, int index = 0) {
    if (field != value) ++revision_;
    field = std::forward<U>(value);
    Report(written, index);
  }
  void Report(BoardField field, int index = 0) {
    for (BoardView* view : views_) view->FieldWritten(field, index);
  }

  std::vector<BoardView*> views_;
  std::uint64_t revision_ = 0;
  double cash_ = kStartingCash;
  double day_count_ = 0;
  std::array<double, kCommodityCount> prices_{};
  std::array<double, kCommodityCount> holdings_{};
  std::vector<Text> weapons_;
  std::optional<std::size_t> selected_weapon_;
  std::vector<std::string> locations_;
  std::optional<std::size_t> selected_location_;
  bool location_list_enabled_ = true;
  Text message_line_{kOpeningMessage};
  Text stage_line_{kOpeningStage};
  TripProgressBar trip_progress_;
  Text rank_panel_{kBeginnerRank};
  Text name_panel_{kOpeningName};
  std::array<bool, kGameButtonCount> buttons_enabled_ =
      TableOf<kGameButtonCount>([](std::size_t) { return true; });
};

// Disables or enables every button, in GameButton order.
void SetAllButtonsEnabled(GameBoard& board, bool enabled);

}  // namespace brevix
