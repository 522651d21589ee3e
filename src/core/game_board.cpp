/*
 * Changes the board's state and tells the view of each write, mostly through Write. The report
 * comes after the field holds its new value and before the setter returns, so a view can read the
 * board from inside FieldWritten. The selections are indexes into their lists, so whatever shifts
 * or empties a list has to keep its selection in step.
 */
#include "core/game_board.h"

#include <algorithm>
#include <utility>

#include "core/decimal_text.h"
#include "core/location_table.h"

namespace brevix {

std::string GameBoard::CashText() const { return DecimalText(cash_); }

void GameBoard::SetCash(double cash) { Write(cash_, cash, BoardField::Cash); }

void GameBoard::SetDayCount(double days) { Write(day_count_, days, BoardField::DayCount); }

void GameBoard::SetPrice(Commodity good, double price) {
  Write(prices_[Index(good)], price, BoardField::Price, Index(good));
}

void GameBoard::SetHolding(Commodity good, double units) {
  Write(holdings_[Index(good)], units, BoardField::Holding, Index(good));
}

std::vector<std::string> GameBoard::WeaponNames() const {
  std::vector<std::string> names;
  names.reserve(weapons_.size());
  for (const Text& weapon : weapons_) names.push_back(weapon.English());
  return names;
}

// New entries go at the end, so a selected index keeps naming the same weapon.
void GameBoard::AppendWeapon(Text name) {
  weapons_.push_back(std::move(name));
  ++revision_;
  Report(BoardField::WeaponAdded, static_cast<int>(weapons_.size() - 1));
}

// The selection is dropped before the report, since SelectedWeapon would otherwise index an empty
// vector. Clearing an empty list leaves the revision alone but is still reported.
void GameBoard::ClearWeapons() {
  if (!weapons_.empty()) ++revision_;
  weapons_.clear();
  selected_weapon_.reset();
  Report(BoardField::WeaponsCleared);
}

Text GameBoard::SelectedWeapon() const {
  return selected_weapon_ ? weapons_[*selected_weapon_] : Text();
}

// An index past the end deselects. SelectedWeapon indexes without a check and relies on this.
void GameBoard::SelectWeapon(std::optional<std::size_t> index) {
  if (index && *index >= weapons_.size()) index.reset();
  Write(selected_weapon_, index, BoardField::WeaponSelection);
}

void GameBoard::AddLocation(std::string name) {
  // Equal names go after the ones already there, as a sorted list box does.
  const auto place = std::upper_bound(locations_.begin(), locations_.end(), name, PlaceNameLess);
  // Taken before the insert, which may reallocate and leave `place` invalid.
  const auto index = static_cast<std::size_t>(place - locations_.begin());
  locations_.insert(place, std::move(name));
  ++revision_;
  // An entry put in at or before the selected one pushes it down a slot: with 2 selected, an
  // insert at 1 makes it 3, still the same place.
  if (selected_location_ && *selected_location_ >= index) ++*selected_location_;
  Report(BoardField::LocationAdded, static_cast<int>(index));
}

// The result points into the stored string, so it must not be kept across AddLocation, which may
// move the strings.
std::string_view GameBoard::SelectedLocation() const {
  return selected_location_ ? std::string_view(locations_[*selected_location_])
                            : std::string_view();
}

void GameBoard::SelectLocation(std::optional<std::size_t> index) {
  if (index && *index >= locations_.size()) index.reset();
  Write(selected_location_, index, BoardField::LocationSelection);
}

void GameBoard::SetLocationListEnabled(bool enabled) {
  Write(location_list_enabled_, enabled, BoardField::LocationListEnabled);
}

void GameBoard::SetMessageLine(Text text) {
  Write(message_line_, std::move(text), BoardField::MessageLine);
}

void GameBoard::SetStageLine(Text text) {
  Write(stage_line_, std::move(text), BoardField::StageLine);
}

void GameBoard::SetTripProgressMaximum(int maximum) {
  Write(trip_progress_.maximum, maximum, BoardField::TripProgress);
}

void GameBoard::SetTripProgressValue(int value) {
  Write(trip_progress_.value, value, BoardField::TripProgress);
}

void GameBoard::SetRankPanel(Text text) {
  Write(rank_panel_, std::move(text), BoardField::RankPanel);
}

void GameBoard::SetNamePanel(Text text) {
  Write(name_panel_, std::move(text), BoardField::NamePanel);
}

void GameBoard::SetButtonEnabled(GameButton button, bool enabled) {
  Write(buttons_enabled_[Index(button)], enabled, BoardField::ButtonEnabled, Index(button));
}

// Each button is written on its own, so the view gets one report per button, even for those
// already in that state.
void SetAllButtonsEnabled(GameBoard& board, bool enabled) {
  for (int button = 0; button < kGameButtonCount; ++button) {
    board.SetButtonEnabled(GameButton(button), enabled);
  }
}

}  // namespace brevix
