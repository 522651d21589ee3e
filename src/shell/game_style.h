#pragma once

#include <QCache>
#include <QFont>
#include <QProxyStyle>

namespace brevix {

// The classic Windows look, with one saving. Qt's plain-text drawing shapes
// and breaks every caption afresh on every paint, though the game paints the
// same few dozen captions over and over: the frame titles, the button
// captions, the trip stages and the labels' values. This style lays each
// caption out once and draws it again from that layout, on exactly the
// pixels Qt's own drawing gives.
class GameStyle : public QProxyStyle {
 public:
  GameStyle();
  ~GameStyle() override;

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole text_role = QPalette::NoRole) const override;

 private:
  struct LaidOutCaption;
  const LaidOutCaption& LaidOut(const QPainter& painter, const QSize& box, int flags,
                                const QString& text) const;
  static void Draw(QPainter& painter, const LaidOutCaption& caption, const QRect& rect);

  // What a caption's layout depends on.
  struct CaptionKey {
    QFont font;
    int device_dpi;
    qreal device_pixel_ratio;
    QSize box;
    int flags;
    QString text;

    bool operator==(const CaptionKey&) const = default;
    friend size_t qHash(const CaptionKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.font, key.box.width(), key.box.height(), key.flags, key.text);
    }
  };
  mutable QCache<CaptionKey, LaidOutCaption> captions_;
};

}  // namespace brevix
