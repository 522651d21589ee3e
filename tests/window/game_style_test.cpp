/*
 * Paints each table row into an off-screen image, once with Qt's stock Windows style as the
 * reference and twice with GameStyle, and demands identical pixels. Drawn paints a CaptionRow
 * through drawItemText, while DrawnBevel runs the drawing function that a BevelRow carries. Both
 * fill a fresh image first, so the compared pictures can differ only by what the style painted. In
 * each of the two tests one GameStyle serves all the rows run in the same process, so whatever it
 * keeps from one row is still there for the next.
 */
#include "shell/game_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <memory>

#include "shell/fonts.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

constexpr int kDefaultFlags = Qt::AlignCenter | Qt::TextShowMnemonic;  // a button's caption
constexpr int kLabelFlags =
    Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

// The table fills rows by position, so the member order is part of its meaning: a row that sets a
// font must first spell out enabled as true. The blank row in the test names its members instead,
// which also has to follow this order.
struct CaptionRow {
  // Doubles as the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  QString text;
  QRect rect;
  int flags;
  bool enabled = true;
  FontFace face = FontFace::Default;
  double point_size = 0;
  qreal device_pixel_ratio = 1;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure
// instead of the bytes of the struct.
void PrintTo(const CaptionRow& row, std::ostream* out) { *out << row.name; }

QImage Drawn(const QStyle& style, const CaptionRow& row) {
  // Rows give their boxes in logical units, and the ratio scales only the pixels beneath: at ratio
  // 2 the image is 280 by 140 pixels but is still painted as 140 by 70.
  QImage image(QSize(140, 70) * row.device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(row.device_pixel_ratio);
  // A new QImage holds uninitialized pixels, so without the fill two images could differ where
  // nothing was drawn.
  image.fill(QColor(0xC0C0C0));
  QPainter painter(&image);
  painter.setLayoutDirection(Qt::LeftToRight);  // as on a widget
  // drawItemText takes no font argument and uses the painter's, so it must be set before the call.
  painter.setFont(FontFor({.face = row.face, .point_size = row.point_size}));
  style.drawItemText(&painter, row.rect, row.flags, QApplication::palette(), row.enabled, row.text,
                     QPalette::ButtonText);
  return image;
}

class GameStyleCaptions : public ::testing::TestWithParam<CaptionRow> {};

// The style lays captions out itself and keeps the layout; a line broken,
// placed or clipped differently from Qt's own drawing would show as soon as
// the pixels differ. Each caption is drawn twice, the second time from the
// kept layout.
TEST_P(GameStyleCaptions, DrawOnThePixelsQtsOwnDrawingGives) {
  const CaptionRow& row = GetParam();
  // Static, so layouts kept for one row can meet the next. "Going to airport" comes in a box 109
  // wide and again in one 50 wide; a layout reused by its text alone would fail the second row.
  static const GameStyle game_style;
  const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
  const QImage expected = Drawn(*windows, row);
  ASSERT_NE(expected, Drawn(*windows, {.rect = row.rect, .flags = row.flags}))
      << "the case draws nothing to compare";

  EXPECT_EQ(Drawn(game_style, row), expected);
  EXPECT_EQ(Drawn(game_style, row), expected);
}

const QString kLongLine =
    "Rosa from Downtown L.A.: Hey you wanna buy some weed man, its good stuff!";

INSTANTIATE_TEST_SUITE_P(
    Table, GameStyleCaptions,
    ::testing::Values(
        CaptionRow{"ButtonCaption", "Sell", {4, 4, 33, 17}, kDefaultFlags},
        CaptionRow{"DisabledButtonIsEtched", "Buy", {4, 4, 37, 17}, kDefaultFlags, false},
        CaptionRow{"StageLine", "Going to airport", {4, 12, 109, 17}, kLabelFlags},
        CaptionRow{"SameTextInANarrowerBoxWraps", "Going to airport", {4, 12, 50, 40}, kLabelFlags},
        CaptionRow{"WrappedLinesCutAtTheBottom",
                   kLongLine,
                   {8, 16, 125, 30},
                   kLabelFlags,
                   true,
                   FontFace::Comic,
                   8.25},
        CaptionRow{"CentredPrice",
                   "199",
                   {2, 2, 49, 25},
                   (kLabelFlags & ~Qt::AlignLeft) | Qt::AlignHCenter,
                   true,
                   FontFace::SansSerif,
                   13.5},
        CaptionRow{
            "TooWideCentredLineIsClipped", "Gernade Launcher", {10, 10, 40, 17}, kDefaultFlags},
        CaptionRow{"RightAndBottom", "Day", {0, 0, 120, 60}, Qt::AlignRight | Qt::AlignBottom},
        CaptionRow{"CentredWithTrailingBlanks", "Day   ", {0, 0, 120, 20}, Qt::AlignHCenter},
        CaptionRow{
            "WrappedAndCentred", kLongLine, {0, 0, 130, 60}, Qt::AlignCenter | Qt::TextWordWrap},
        CaptionRow{"MnemonicDrawnTheOrdinaryWay", "&File", {0, 0, 60, 20}, kDefaultFlags},
        CaptionRow{"TabDrawnTheOrdinaryWay", "a\tb", {0, 0, 60, 20}, kLabelFlags},
        CaptionRow{
            "OutsideAscii", QString::fromUtf8("Zoë 東京 Ringo"), {0, 0, 130, 40}, kLabelFlags},
        CaptionRow{"AtDoubleDensity",
                   "Checking in..",
                   {4, 12, 109, 17},
                   kLabelFlags,
                   true,
                   FontFace::Default,
                   0,
                   2}),
    [](const auto& test) { return std::string(test.param.name); });

// A bevel, a sunken frame or a groove as a picture must land on the very
// pixels the Windows style draws in place: at its spot, in its state, leaving
// what it does not cover (a frame's inside) as it was.
struct BevelRow {
  const char* name;
  std::function<void(const QStyle&, QPainter&)> draw;
  qreal device_pixel_ratio = 1;
};

void PrintTo(const BevelRow& row, std::ostream* out) { *out << row.name; }

// Fills by hand the fields that the option types share, since no widget is there to do it. Fields
// of a particular type are left to the caller.
template <typename Option>
Option OptionAt(const QRect& rect, QStyle::State state, QPalette::ColorGroup group) {
  Option option;
  option.rect = rect;
  option.state = state;
  option.palette = QApplication::palette();
  // The state flags do not choose the palette's colours; the current group does. A disabled button
  // therefore needs both a state without State_Enabled and the Disabled group.
  option.palette.setCurrentColorGroup(group);
  option.direction = Qt::LeftToRight;
  return option;
}

BevelRow Button(const char* name, QStyle::State state, QPalette::ColorGroup group,
                qreal device_pixel_ratio = 1) {
  // The lambda runs long after Button has returned, so it copies the state and group rather than
  // referring to them.
  return {name,
          [=](const QStyle& style, QPainter& painter) {
            const auto option = OptionAt<QStyleOptionButton>({5, 7, 37, 17}, state, group);
            style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
          },
          device_pixel_ratio};
}

QImage DrawnBevel(const QStyle& style, const BevelRow& row) {
  // Large enough for every row's box: the list frame ends at 104 by 99 and the groove at 112 by
  // 77.
  QImage image(QSize(120, 110) * row.device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(row.device_pixel_ratio);
  image.fill(QColor(0x336699));
  QPainter painter(&image);
  row.draw(style, painter);
  return image;
}

class GameStyleBevels : public ::testing::TestWithParam<BevelRow> {};

TEST_P(GameStyleBevels, DrawOnThePixelsTheWindowsStyleGives) {
  const BevelRow& row = GetParam();
  // The button rows share one box and differ in state, colour group or pixel ratio, so a picture
  // reused across any of these would show up here.
  static const GameStyle game_style;
  const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
  const QImage expected = DrawnBevel(*windows, row);

  EXPECT_EQ(DrawnBevel(game_style, row), expected);
  EXPECT_EQ(DrawnBevel(game_style, row), expected);  // from the kept picture
}

constexpr QStyle::State kRaised = QStyle::State_Enabled | QStyle::State_Raised;

INSTANTIATE_TEST_SUITE_P(
    Table, GameStyleBevels,
    ::testing::Values(Button("Button", kRaised, QPalette::Active),
                      Button("ButtonHeldDown", kRaised | QStyle::State_Sunken, QPalette::Active),
                      Button("DisabledButton", QStyle::State_Raised, QPalette::Disabled),
                      Button("CheckedButtonIsPatterned", kRaised | QStyle::State_On,
                             QPalette::Active),
                      Button("ButtonAtDoubleDensity", kRaised, QPalette::Active, 2),
                      BevelRow{"ListFrame",
                               [](const QStyle& style, QPainter& painter) {
                                 auto option = OptionAt<QStyleOptionFrame>(
                                     {3, 4, 101, 95}, QStyle::State_Enabled | QStyle::State_Sunken,
                                     QPalette::Active);
                                 // A new QStyleOptionFrame has a line width of 0 and no frame
                                 // shape, and OptionAt sets neither.
                                 option.lineWidth = 2;
                                 option.frameShape = QFrame::StyledPanel;
                                 style.drawPrimitive(QStyle::PE_Frame, &option, &painter);
                               }},
                      BevelRow{"ProgressGroove",
                               [](const QStyle& style, QPainter& painter) {
                                 // The groove is a control element, so it reaches the style
                                 // through drawControl, where the buttons and the frame go through
                                 // drawPrimitive.
                                 auto option = OptionAt<QStyleOptionProgressBar>(
                                     {2, 60, 110, 17}, QStyle::State_Enabled, QPalette::Active);
                                 style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter);
                               }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brevix
