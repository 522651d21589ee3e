#include "core/game_board.h"

#include <algorithm>
#include <utility>

#include "core/decimal_text.h"
#include "core/location_table.h"

namespace brevix {

std::string GameBoard::CashText() const { return DecimalText(cash_); }

void GameBoard::SetCash(double cash) {
  Update(cash_, cash);
  Report(BoardField::Cash);
}

void GameBoard::SetDayCount(double days) {
  Update(day_count_, days);
  Report(BoardField::DayCount);
}

void GameBoard::SetPrice(Commodity good, double price) {
  Update(prices_[Index(good)], price);
  Report(BoardField::Price, Index(good));
}

void GameBoard::SetHolding(Commodity good, double units) {
  Update(holdings_[Index(good)], units);
  Report(BoardField::Holding, Index(good));
}

void GameBoard::AppendWeapon(std::string name) {
  weapons_.push_back(std::move(name));
  ++revision_;
  Report(BoardField::WeaponAdded, static_cast<int>(weapons_.size() - 1));
}

void GameBoard::ClearWeapons() {
  if (!weapons_.empty()) ++revision_;
  weapons_.clear();
  selected_weapon_.reset();
  Report(BoardField::WeaponsCleared);
}

std::string_view GameBoard::SelectedWeapon() const {
  return selected_weapon_ ? std::string_view(weapons_[*selected_weapon_]) : std::string_view();
}

void GameBoard::SelectWeapon(std::optional<std::size_t> index) {
  if (index && *index >= weapons_.size()) index.reset();
  Update(selected_weapon_, index);
  Report(BoardField::WeaponSelection);
}

void GameBoard::AddLocation(std::string name) {
  // Equal names go after the ones already there, as a sorted list box does.
  const auto place = std::upper_bound(locations_.begin(), locations_.end(), name, PlaceNameLess);
  const auto index = static_cast<std::size_t>(place - locations_.begin());
  locations_.insert(place, std::move(name));
  ++revision_;
  if (selected_location_ && *selected_location_ >= index) ++*selected_location_;
  Report(BoardField::LocationAdded, static_cast<int>(index));
}

std::string_view GameBoard::SelectedLocation() const {
  return selected_location_ ? std::string_view(locations_[*selected_location_])
                            : std::string_view();
}

void GameBoard::SelectLocation(std::optional<std::size_t> index) {
  if (index && *index >= locations_.size()) index.reset();
  Update(selected_location_, index);
  Report(BoardField::LocationSelection);
}

void GameBoard::SetLocationListEnabled(bool enabled) {
  Update(location_list_enabled_, enabled);
  Report(BoardField::LocationListEnabled);
}

void GameBoard::SetMessageLine(std::string text) {
  Update(message_line_, std::move(text));
  Report(BoardField::MessageLine);
}

void GameBoard::SetStageLine(std::string text) {
  Update(stage_line_, std::move(text));
  Report(BoardField::StageLine);
}

void GameBoard::SetTripProgressMaximum(int maximum) {
  Update(trip_progress_.maximum, maximum);
  Report(BoardField::TripProgress);
}

void GameBoard::SetTripProgressValue(int value) {
  Update(trip_progress_.value, value);
  Report(BoardField::TripProgress);
}

void GameBoard::SetRankPanel(std::string text) {
  Update(rank_panel_, std::move(text));
  Report(BoardField::RankPanel);
}

void GameBoard::SetNamePanel(std::string text) {
  Update(name_panel_, std::move(text));
  Report(BoardField::NamePanel);
}

void GameBoard::SetButtonEnabled(GameButton button, bool enabled) {
  Update(buttons_enabled_[Index(button)], enabled);
  Report(BoardField::ButtonEnabled, Index(button));
}

void SetAllButtonsEnabled(GameBoard& board, bool enabled) {
  for (int button = 0; button < kGameButtonCount; ++button) {
    board.SetButtonEnabled(GameButton(button), enabled);
  }
}

}  // namespace brevix
