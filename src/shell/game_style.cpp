#include "shell/game_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>
#include <cmath>
#include <vector>

#include "shell/kept_picture.h"

namespace brevix {
namespace {

// Enough for every caption on both windows and the values they show, with
// room to spare; the least recently drawn go first.
constexpr int kCaptionsKept = 512;
// Keeps the control elements' pictures apart from the primitive elements'.
constexpr int kControlElements = 0x10000;
// Pixels' worth of bevel pictures kept: a few hundred kilobytes.
constexpr int kPicturePixelsKept = 128 * 1024;
// Longer texts, a pasted name say, are drawn the ordinary way.
constexpr int kLongestCachedText = 256;

// The flags this style lays out itself: alignment and word wrap. The flags
// for mnemonics and tabs only matter for a text with an "&" or a tab in it,
// which goes the ordinary way.
constexpr int kHandledFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextWordWrap |
                              Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextSingleLine |
                              Qt::TextExpandTabs | Qt::TextForceLeftToRight;

bool DrawsItself(const QPainter& painter, int flags, const QString& text) {
  if ((flags & ~kHandledFlags) != 0 || (flags & Qt::AlignJustify) != 0) return false;
  const bool left_to_right =
      (flags & Qt::TextForceLeftToRight) != 0 || painter.layoutDirection() == Qt::LeftToRight;
  if (!left_to_right) return false;
  if (!DrawsOnWholePixels(painter)) return false;
  if (text.size() > kLongestCachedText) return false;
  for (const QChar c : text) {
    // Characters that Qt's drawing rewrites or treats specially before it
    // lays the text out: mnemonics, tabs, line breaks, length variants.
    if (c == u'&' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x9c) ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      return false;
    }
  }
  return true;
}

// A bevel comes out the same in a picture only in plain colours, for a
// patterned brush lines up with the painter's origin.
bool PicturesHold(const QPainter& painter, const QPalette& palette) {
  if (!PicturesCanStandIn(painter)) return false;
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid,
        QPalette::Dark, QPalette::Shadow, QPalette::Base, QPalette::WindowText}) {
    if (palette.brush(role).style() != Qt::SolidPattern) return false;
  }
  return true;
}

}  // namespace

bool DrawsOnWholePixels(const QPainter& painter) {
  const QTransform transform = painter.deviceTransform();
  const qreal ratio = painter.device()->devicePixelRatioF();
  return transform.type() <= QTransform::TxScale && transform.m11() == ratio &&
         transform.m22() == ratio && transform.dx() == std::round(transform.dx()) &&
         transform.dy() == std::round(transform.dy());
}

bool PicturesCanStandIn(const QPainter& painter) {
  return DrawsOnWholePixels(painter) && painter.device()->devicePixelRatioF() == 1 &&
         !(painter.renderHints() & QPainter::Antialiasing);
}

// A caption laid out for a box of one size: its lines, each with where it
// starts within the box, and whether it spills out of the box and must be
// clipped to it.
struct GameStyle::LaidOutCaption {
  QTextLayout layout;
  std::vector<QPointF> line_origins;
  bool clipped = false;
};

GameStyle::GameStyle()
    : QProxyStyle(QStyleFactory::create("Windows")),
      captions_(kCaptionsKept),
      pictures_(kPicturePixelsKept) {}

GameStyle::~GameStyle() = default;

void GameStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole text_role) const {
  if (text.isEmpty()) return;
  if (!DrawsItself(*painter, flags, text)) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, text_role);
    return;
  }
  // As QStyle::drawItemText does it: the role's colour, and a disabled
  // caption etched, once in the light colour a pixel down and right.
  const QPen saved_pen = painter->pen();
  if (text_role != QPalette::NoRole) {
    painter->setPen(QPen(palette.brush(text_role), saved_pen.widthF()));
  }
  const LaidOutCaption& caption = LaidOut(*painter, rect.size(), flags, text);
  if (!enabled && styleHint(SH_EtchDisabledText)) {
    const QPen pen = painter->pen();
    painter->setPen(palette.light().color());
    Draw(*painter, caption, rect.translated(1, 1));
    painter->setPen(pen);
  }
  Draw(*painter, caption, rect);
  if (text_role != QPalette::NoRole) painter->setPen(saved_pen);
}

const GameStyle::LaidOutCaption& GameStyle::LaidOut(const QPainter& painter, const QSize& box,
                                                    int flags, const QString& text) const {
  const QFont& font = painter.font();
  const QPaintDevice& device = *painter.device();
  const CaptionKey key{font, device.logicalDpiY(), device.devicePixelRatioF(), box, flags, text};
  if (const LaidOutCaption* known = captions_.object(key)) return *known;

  // Lines are broken, stacked and aligned the way QPainter::drawText does it
  // for these flags, so that the glyphs land on the same pixels.
  auto* caption = new LaidOutCaption;
  QTextLayout& layout = caption->layout;
  layout.setText(text);
  layout.setFont(font);
  // Keeps the shaped glyphs, which are what drawing would otherwise redo.
  layout.setCacheEnabled(true);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);

  const bool word_wrap = (flags & Qt::TextWordWrap) != 0;
  const qreal line_width = word_wrap ? qMax<qreal>(0, box.width()) : 0x01000000;
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  qreal width = 0;
  layout.beginLayout();
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(line_width);
    height = qCeil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width = qMax(width, line.naturalTextWidth());
    if (height >= box.height()) break;
  }
  layout.endLayout();

  qreal y = 0;
  if (flags & Qt::AlignBottom) y = box.height() - height;
  if (flags & Qt::AlignVCenter) y = (box.height() - height) / 2;
  qreal x = 0;
  if (flags & Qt::AlignRight) x = box.width() - width;
  if (flags & Qt::AlignHCenter) x = (box.width() - width) / 2;
  caption->clipped = !QRectF(QPointF(0, 0), QSizeF(box)).contains(QRectF(x, y, width, height));

  for (int i = 0; i < layout.lineCount(); ++i) {
    const qreal advance = layout.lineAt(i).horizontalAdvance();
    qreal line_x = 0;
    if (flags & Qt::AlignRight) line_x = box.width() - advance;
    if (flags & Qt::AlignHCenter) line_x = (box.width() - advance) / 2;
    caption->line_origins.emplace_back(line_x, y);
  }
  captions_.insert(key, caption);
  return *captions_.object(key);
}

void GameStyle::Draw(QPainter& painter, const LaidOutCaption& caption, const QRect& rect) {
  if (caption.clipped) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
  }
  // Each line drawn as QPainter::drawText draws it, from the kept layout.
  for (int i = 0; i < caption.layout.lineCount(); ++i) {
    caption.layout.lineAt(i).draw(&painter, QPointF(rect.topLeft()) + caption.line_origins[i]);
  }
  if (caption.clipped) painter.restore();
}

template <typename DrawInPlace>
bool GameStyle::DrawFromPicture(int element, const QStyleOption& option, QPainter& painter,
                                const std::array<int, 4>& settings,
                                DrawInPlace draw_in_place) const {
  if (option.rect.isEmpty() || !PicturesHold(painter, option.palette)) return false;
  const PictureKey key{element,
                       option.rect.size(),
                       int(option.state),
                       int(option.direction),
                       option.palette.cacheKey(),
                       int(option.palette.currentColorGroup()),
                       settings};
  // Whatever the element leaves undrawn, a frame's inside say, stays clear.
  return DrawKeptPicture(pictures_, key, painter, option.rect, Qt::transparent, draw_in_place);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  const auto draw_in_place = [&](QPainter& on) {
    QProxyStyle::drawPrimitive(element, option, &on, widget);
  };
  // A button's bevel; a checked one is filled with a pattern, drawn in place.
  if (element == PE_PanelButtonCommand && !(option->state & State_On)) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      if (DrawFromPicture(element, *option, *painter, {int(button->features)}, draw_in_place)) {
        return;
      }
    }
  }
  // A list's sunken frame.
  if (element == PE_Frame) {
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
      if (DrawFromPicture(
              element, *option, *painter,
              {frame->lineWidth, frame->midLineWidth, int(frame->features), int(frame->frameShape)},
              draw_in_place)) {
        return;
      }
    }
  }
  draw_in_place(*painter);
}

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto draw_in_place = [&](QPainter& on) {
    QProxyStyle::drawControl(element, option, &on, widget);
  };
  // The progress bar's sunken groove; the blocks are drawn over it in place.
  if (element == CE_ProgressBarGroove &&
      DrawFromPicture(kControlElements + element, *option, *painter, {}, draw_in_place)) {
    return;
  }
  draw_in_place(*painter);
}

}  // namespace brevix
