#include "support/board_printers.h"

namespace brevix {

namespace {

// Each name in a switch without a default, so that a value added to the
// game and not here stops the build.
const char* NameOf(BoardField field) {
  switch (field) {
    case BoardField::Cash:
      return "Cash";
    case BoardField::DayCount:
      return "DayCount";
    case BoardField::Price:
      return "Price";
    case BoardField::Holding:
      return "Holding";
    case BoardField::WeaponAdded:
      return "WeaponAdded";
    case BoardField::WeaponsCleared:
      return "WeaponsCleared";
    case BoardField::WeaponSelection:
      return "WeaponSelection";
    case BoardField::LocationAdded:
      return "LocationAdded";
    case BoardField::LocationSelection:
      return "LocationSelection";
    case BoardField::LocationListEnabled:
      return "LocationListEnabled";
    case BoardField::MessageLine:
      return "MessageLine";
    case BoardField::StageLine:
      return "StageLine";
    case BoardField::TripProgress:
      return "TripProgress";
    case BoardField::RankPanel:
      return "RankPanel";
    case BoardField::NamePanel:
      return "NamePanel";
    case BoardField::ButtonEnabled:
      return "ButtonEnabled";
  }
  return nullptr;
}

const char* NameOf(GameButton button) {
  switch (button) {
    case GameButton::BuyWeed:
      return "BuyWeed";
    case GameButton::SellWeed:
      return "SellWeed";
    case GameButton::BuyAcid:
      return "BuyAcid";
    case GameButton::SellAcid:
      return "SellAcid";
    case GameButton::BuyCocaine:
      return "BuyCocaine";
    case GameButton::SellCocaine:
      return "SellCocaine";
    case GameButton::BuyHeroin:
      return "BuyHeroin";
    case GameButton::SellHeroin:
      return "SellHeroin";
    case GameButton::Punch:
      return "Punch";
    case GameButton::Shoot:
      return "Shoot";
  }
  return nullptr;
}

const char* NameOf(Commodity good) {
  switch (good) {
    case Commodity::Weed:
      return "Weed";
    case Commodity::Acid:
      return "Acid";
    case Commodity::Cocaine:
      return "Cocaine";
    case Commodity::Heroin:
      return "Heroin";
  }
  return nullptr;
}

// A value outside the enum, as a wrong index would make, prints as its number.
template <typename Enum>
void PrintNamed(const char* kind, Enum value, std::ostream* out) {
  if (const char* name = NameOf(value)) {
    *out << kind << "::" << name;
  } else {
    *out << kind << '(' << static_cast<int>(value) << ')';
  }
}

}  // namespace

void PrintTo(BoardField field, std::ostream* out) { PrintNamed("BoardField", field, out); }

void PrintTo(const std::pair<BoardField, int>& write, std::ostream* out) {
  const auto [field, index] = write;
  PrintTo(field, out);
  switch (field) {
    case BoardField::Price:
    case BoardField::Holding:
      *out << " of ";
      PrintNamed("Commodity", Commodity(index), out);
      return;
    case BoardField::ButtonEnabled:
      *out << " of ";
      PrintNamed("GameButton", GameButton(index), out);
      return;
    case BoardField::WeaponAdded:
    case BoardField::LocationAdded:
      *out << " at entry " << index;
      return;
    case BoardField::Cash:
    case BoardField::DayCount:
    case BoardField::WeaponsCleared:
    case BoardField::WeaponSelection:
    case BoardField::LocationSelection:
    case BoardField::LocationListEnabled:
    case BoardField::MessageLine:
    case BoardField::StageLine:
    case BoardField::TripProgress:
    case BoardField::RankPanel:
    case BoardField::NamePanel:
      // These carry no index; one that does is shown, as it is a fault.
      if (index != 0) *out << " with index " << index;
      return;
  }
  *out << " with index " << index;
}

}  // namespace brevix
