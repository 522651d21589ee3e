#pragma once

#include <QString>
#include <string_view>

#include "controls/control_name.h"

namespace brevix {

// The rules speak UTF-8; Qt speaks QString.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(ControlName name) { return ToQString(name.Text()); }

}  // namespace brevix
