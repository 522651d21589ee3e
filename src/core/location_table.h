#pragma once

#include <array>
#include <string_view>

namespace brevix {

// The eighteen places, in the order StartUp adds them. The location list
// shows them sorted.
// clang-format off
inline constexpr std::array<std::string_view, 18> LocationTable = {
    "Detroit City", "The Bronx", "Downtown L.A.", "Manhatten",   "Amsterdam",
    "Colombia",     "Birmingham", "New Orleans",  "Hawaii",      "China",
    "Gothom City",  "Jamacia",   "Miami",         "Denver",      "Dallas",
    "Japan",        "Romulas",   "Chicago",
};
// clang-format on

// Alphabetical order without regard to letter case. It folds only ASCII
// letters, so the order is the same under every locale.
bool PlaceNameLess(std::string_view left, std::string_view right);

}  // namespace brevix
