#include "shell/list_item_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <optional>

#include "shell/game_style.h"
#include "shell/kept_picture.h"

namespace brevix {
namespace {

// The plain colour an entry is painted over, or nothing where the list's
// background is a pattern, a picture or not painted at all.
std::optional<QColor> PlainBackground(const QStyleOptionViewItem& option) {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (view == nullptr) return std::nullopt;
  const QWidget* viewport = view->viewport();
  if (!viewport->autoFillBackground()) return std::nullopt;
  const QBrush brush =
      viewport->palette().brush(option.palette.currentColorGroup(), viewport->backgroundRole());
  if (brush.style() != Qt::SolidPattern) return std::nullopt;
  return brush.color();
}

}  // namespace

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem entry = option;
  initStyleOption(&entry, index);
  const std::optional<QColor> background = PlainBackground(entry);
  // Only a plain text entry on a plain background comes out of a picture
  // exactly as it would be drawn in place.
  const bool plain = background && entry.icon.isNull() &&
                     !(entry.features & QStyleOptionViewItem::HasCheckIndicator) &&
                     entry.backgroundBrush.style() == Qt::NoBrush && !entry.rect.isEmpty() &&
                     PicturesCanStandIn(*painter);
  if (!plain) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const PictureKey key{entry.text,
                       entry.font,
                       entry.rect.size(),
                       int(entry.state),
                       entry.palette.cacheKey(),
                       int(entry.palette.currentColorGroup()),
                       background->rgba(),
                       int(entry.displayAlignment),
                       int(entry.textElideMode),
                       int(entry.features),
                       int(entry.direction)};
  const bool kept =
      DrawKeptPicture(pictures_, key, *painter, entry.rect, *background, [&](QPainter& on) {
        const QStyle* style = entry.widget ? entry.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &entry, &on, entry.widget);
      });
  if (!kept) QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace brevix
