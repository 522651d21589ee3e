#pragma once

#include <QImage>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace brevix {

// A square picture drawn as XPM rows, one character a pixel, in the given
// colours ("w c #F0F0F0", "  c None" for the mask).
template <std::size_t Colours, std::size_t Size>
QImage XpmImage(const std::array<const char*, Colours>& colours,
                const std::array<const char*, Size>& rows) {
  const std::string header =
      std::to_string(Size) + " " + std::to_string(Size) + " " + std::to_string(Colours) + " 1";
  std::vector<const char*> xpm = {header.c_str()};
  xpm.insert(xpm.end(), colours.begin(), colours.end());
  xpm.insert(xpm.end(), rows.begin(), rows.end());
  return QImage(xpm.data());
}

}  // namespace brevix
