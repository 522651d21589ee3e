/*
 * Turns the game's enums and the board's logged writes into readable text, so that a failed
 * googletest comparison shows names instead of raw values or bytes. Googletest finds each PrintTo
 * by argument-dependent lookup, which is why they sit in brevix beside the enums; the pair
 * overload is found there too, through its BoardField argument. A write is printed field first,
 * then its index in the form that field calls for, reusing the printers for goods and buttons.
 */
#include "support/board_printers.h"

#include <iterator>
#include <string_view>

namespace brevix {

namespace {

template <typename Enum>
struct Named {
  Enum value;
  std::string_view name;
};

// A value none of these name, one added to the game since or one made from
// a wrong index, prints as its number.
constexpr Named<BoardField> kFieldNames[] = {
    {BoardField::Cash, "Cash"},
    {BoardField::DayCount, "DayCount"},
    {BoardField::Price, "Price"},
    {BoardField::Holding, "Holding"},
    {BoardField::WeaponAdded, "WeaponAdded"},
    {BoardField::WeaponsCleared, "WeaponsCleared"},
    {BoardField::WeaponSelection, "WeaponSelection"},
    {BoardField::LocationAdded, "LocationAdded"},
    {BoardField::LocationSelection, "LocationSelection"},
    {BoardField::LocationListEnabled, "LocationListEnabled"},
    {BoardField::MessageLine, "MessageLine"},
    {BoardField::StageLine, "StageLine"},
    {BoardField::TripProgress, "TripProgress"},
    {BoardField::RankPanel, "RankPanel"},
    {BoardField::NamePanel, "NamePanel"},
    {BoardField::ButtonEnabled, "ButtonEnabled"},
};
constexpr Named<GameButton> kFightButtonNames[] = {
    {GameButton::Punch, "Punch"},
    {GameButton::Shoot, "Shoot"},
};
constexpr Named<Commodity> kGoodNames[] = {
    {Commodity::Weed, "Weed"},
    {Commodity::Acid, "Acid"},
    {Commodity::Cocaine, "Cocaine"},
    {Commodity::Heroin, "Heroin"},
};
static_assert(std::size(kGoodNames) == kCommodityCount, "the printers need a name for every good");

// Takes the first row whose value matches; with no match it falls through to the number, so a
// Commodity made from 7 prints as "Commodity(7)". kCount is deduced, so tables of different
// lengths share this one search.
template <typename Enum, std::size_t kCount>
void PrintNamed(std::string_view kind, const Named<Enum> (&names)[kCount], Enum value,
                std::ostream* out) {
  for (const auto& [named, name] : names) {
    if (named == value) {
      *out << kind << "::" << name;
      return;
    }
  }
  *out << kind << '(' << static_cast<int>(value) << ')';
}

// Where a write's index says which good or button, or which entry.
bool IndexIsGood(BoardField field) {
  return field == BoardField::Price || field == BoardField::Holding;
}
bool IndexIsEntry(BoardField field) {
  return field == BoardField::WeaponAdded || field == BoardField::LocationAdded;
}

}  // namespace

void PrintTo(Commodity good, std::ostream* out) { PrintNamed("Commodity", kGoodNames, good, out); }

void PrintTo(GameButton button, std::ostream* out) {
  // The sign is tested first, so a negative button never reaches Trades or TradedGood and prints
  // as its number below.
  if (Index(button) >= 0 && Trades(button)) {
    *out << (button == BuyButton(TradedGood(button)) ? "BuyButton(" : "SellButton(");
    PrintTo(TradedGood(button), out);
    *out << ')';
    return;
  }
  PrintNamed("GameButton", kFightButtonNames, button, out);
}

void PrintTo(BoardField field, std::ostream* out) {
  PrintNamed("BoardField", kFieldNames, field, out);
}

// Entry fields are handled before the test for a nonzero index, so the first weapon added still
// prints "BoardField::WeaponAdded at entry 0", while a MessageLine write with index 0 prints the
// field alone.
void PrintTo(const std::pair<BoardField, int>& write, std::ostream* out) {
  const auto [field, index] = write;
  PrintTo(field, out);
  if (IndexIsGood(field)) {
    *out << " of ";
    PrintTo(Commodity(index), out);
  } else if (field == BoardField::ButtonEnabled) {
    *out << " of ";
    PrintTo(GameButton(index), out);
  } else if (IndexIsEntry(field)) {
    *out << " at entry " << index;
  } else if (index != 0) {
    // The other fields carry no index; one that comes with one is a fault.
    *out << " with index " << index;
  }
}

}  // namespace brevix
