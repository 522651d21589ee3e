#pragma once

#include <string_view>

namespace brevix {

// The game's title as the desktop and its dialogs show it.
inline constexpr std::string_view kApplicationTitle = "Brevix2";

// A message box that is given no title carries the application's.
inline std::string_view DialogTitle(std::string_view title) {
  return title.empty() ? kApplicationTitle : title;
}

}  // namespace brevix
