#pragma once

#include <string_view>

namespace brevix {

// A control's name as the designer gave it, and as Qt knows the widget.
// Each is written once, as a constant beside the layout table that makes the
// control, and everything else names a control by its constant; a misspelt
// name then fails to build, where a string would fail only at run time.
class ControlName {
 public:
  explicit constexpr ControlName(std::string_view text) : text_(text) {}

  constexpr std::string_view Text() const { return text_; }
  friend constexpr bool operator==(ControlName, ControlName) = default;

 private:
  std::string_view text_;
};

}  // namespace brevix
