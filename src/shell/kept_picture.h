#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace brevix {

// Draws onto `painter` the picture of whatever stands at `rect`, kept in
// `pictures` under `key`. The first time, `draw_in_place(QPainter&)` draws
// it where it stands onto a picture of its box filled with `underneath`;
// whatever it leaves undrawn keeps that fill. Returns false, having drawn
// nothing, if the picture is too large to keep.
template <typename Key, typename DrawInPlace>
bool DrawKeptPicture(QCache<Key, QImage>& pictures, const Key& key, QPainter& painter,
                     const QRect& rect, const QColor& underneath, DrawInPlace draw_in_place) {
  const QImage* picture = pictures.object(key);
  if (picture == nullptr) {
    auto* drawn = new QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
    drawn->fill(underneath);
    {
      QPainter on(drawn);
      on.translate(-rect.topLeft());
      draw_in_place(on);
    }
    if (!pictures.insert(key, drawn, rect.width() * rect.height())) return false;
    picture = pictures.object(key);
  }
  painter.drawImage(rect.topLeft(), *picture);
  return true;
}

}  // namespace brevix
