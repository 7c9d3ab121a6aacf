#pragma once
// The window's scaling at creation. The form is laid out for 96 pixels per inch and a text height
// of 16 pixels (the height of "0" in the window's own font). On a screen where the window's font
// measures otherwise, every control moves and grows by measured height / 16; the window's own
// position and outer size never change, and scroll bars make the rest reachable.
#include <QRect>
#include <functional>

#include "ui/layout/form1_layout.h"

class QFont;
class QWidget;

namespace zerocorda {

inline constexpr int kDesignPixelsPerInch = kForm1Layout.pixelsPerInch;
inline constexpr int kDesignTextHeight = kForm1Layout.textHeight;
// An edit box is its text height plus its sunken border and inner margin: 24 + 8 = 32.
inline constexpr int kEditBoxFrameHeight = 8;

// number * numerator / denominator with an exact product, rounded to the nearest integer,
// halves away from zero. Needs denominator != 0.
int MulDiv(int number, int numerator, int denominator);

// The height of one line of text in `font`: its ascent, descent and leading, each rounded up to
// whole pixels. Hinting is left out so that a font measures the same on every platform.
// Liberation Sans Bold at 13, 16, 19 and 24 pixels measures 16, 20, 24 and 29.
int TextHeight(const QFont& font);

// What the scaling reads from the screen; tests put in other values.
struct ScreenMetrics {
  int pixelsPerInch = kDesignPixelsPerInch;
  std::function<int(const QFont&)> textHeight = TextHeight;

  // The primary screen's logical resolution with TextHeight; the design values without a screen.
  static ScreenMetrics OfPrimaryScreen();
};

// A font's pixel size scaled by m / d the way its size in points is: to points at
// `pixelsPerInch`, scaled, and back, each step rounded as MulDiv does.
int ScaleFontPixelSize(int pixelSize, int m, int d, int pixelsPerInch);

// Left and top edges scaled by m / d; width and height become the scaled right and bottom edges
// minus the scaled left and top edges.
QRect ScaleBounds(const QRect& bounds, int m, int d);

// Scales `window` (which carries the form's own font, its pixel size set) and the controls that
// are the direct children of `client`, then gives the labels and edit boxes their automatic sizes
// and sizes `client` to the extent of its controls. Returns the measured text height.
int ScaleAtCreation(QWidget& window, QWidget& client, const ScreenMetrics& screen);

}  // namespace zerocorda
