#pragma once

#include <QCache>
#include <QFont>
#include <QImage>
#include <QProxyStyle>
#include <array>

namespace brevix {

// The classic Windows look, drawn for less. The game repaints the same few
// things over and over on every trip: the same captions, in frame titles,
// on buttons, in the trip stages, and the same bevels and sunken frames of
// its buttons, lists and progress bar. Qt would shape and break each caption
// afresh and draw each bevel line by line every time; this style lays each
// caption out once, and draws each bevel once per size and state into a
// picture that it then copies. Either way it puts exactly the pixels Qt's
// own drawing gives.
class GameStyle : public QProxyStyle {
 public:
  GameStyle();
  ~GameStyle() override;

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole text_role = QPalette::NoRole) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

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

  // What a bevel's picture depends on: the element, its size, its state and
  // palette, and the few settings of its style option that change it.
  struct PictureKey {
    int element;
    QSize size;
    int state;
    int direction;
    qint64 palette;
    int colour_group;
    std::array<int, 4> settings;

    bool operator==(const PictureKey&) const = default;
    friend size_t qHash(const PictureKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.element, key.size.width(), key.size.height(), key.state,
                        key.palette);
    }
  };
  // Draws one of those elements from its kept picture, drawing the picture
  // with `draw_in_place(QPainter&)` the first time. Returns false, having
  // drawn nothing, where a picture could not stand in for drawing in place.
  template <typename DrawInPlace>
  bool DrawFromPicture(int element, const QStyleOption& option, QPainter& painter,
                       const std::array<int, 4>& settings, DrawInPlace draw_in_place) const;
  mutable QCache<PictureKey, QImage> pictures_;
};

// Whether `painter` draws straight onto the device's pixel grid: moved by
// whole pixels and scaled by nothing but the device's pixel ratio. Only then
// does a kept layout land exactly where drawing it afresh would.
bool DrawsOnWholePixels(const QPainter& painter);

// Whether a picture of an element, drawn once, can stand in for drawing it
// where it stands: on whole pixels, one to a device pixel (scaled up, the
// style's dotted focus frames and patterned fills fall differently on a
// picture), and without antialiasing.
bool PicturesCanStandIn(const QPainter& painter);

}  // namespace brevix
