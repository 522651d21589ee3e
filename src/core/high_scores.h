#pragma once

#include <string_view>

namespace brevix {

// The one way into the high-score window, for the rank watcher. It shows the
// window modeless and returns at once: play goes on in the main window.
class HighScores {
 public:
  virtual ~HighScores() = default;
  virtual void ShowHighScores(std::string_view name, std::string_view score) = 0;
};

}  // namespace brevix
