#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_text.h"
#include "core/runtime_services.h"

namespace brevix {

// The people met in the street, indexed 0 to 69.
extern const std::array<std::string_view, 70> EncounterNames;

// What they say, indexed 0 to 40. Entry 1 is completed with the place's
// name for its %1, two blanks after "is" and all.
extern const std::array<GameWords, 41> EncounterRemarks;
inline constexpr int kPlaceRemark = 1;

// Reseeds the random source from the clock and draws one person.
std::string DrawEncounterName(RuntimeServices& services);

// Reseeds the random source from the clock and draws one remark about `place`.
Text DrawEncounterRemark(RuntimeServices& services, std::string_view place);

// The arrival text: person, " from ", place, ": ", remark, joined as they
// are. The person and the place are names, shown in every language as they
// stand.
Text EncounterLine(std::string_view person, std::string_view place, Text remark);

}  // namespace brevix
