#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace brevix {

// Paints a list's entries as the style would, from pictures it keeps. A trip
// greys the place list out and back, and each time Qt would lay out, elide
// and draw every visible entry afresh; this delegate draws each entry once
// per look, on the list's own background, and copies that picture after.
class ListItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // Everything the style reads off an entry's option to draw it.
  struct PictureKey {
    QString text;
    QFont font;
    QSize size;
    int state;
    qint64 palette;
    int colour_group;
    QRgb background;
    int alignment;
    int elide_mode;
    int features;
    int direction;

    bool operator==(const PictureKey&) const = default;
    friend size_t qHash(const PictureKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.text, key.size.width(), key.state, key.palette);
    }
  };
  mutable QCache<PictureKey, QImage> pictures_{256 * 1024};  // pixels' worth
};

}  // namespace brevix
