#include "ui/window/layout_scaling.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zerocorda {

int MulDiv(int number, int numerator, int denominator) {
  const int64_t product = int64_t{number} * numerator;
  const int64_t magnitude =
      (std::llabs(product) + std::llabs(denominator) / 2) / std::llabs(denominator);
  const bool negative = (product < 0) != (denominator < 0);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int TextHeight(const QFont& font) {
  QFont unhinted = font;
  unhinted.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(unhinted);
  const double leading = std::max(0.0, metrics.leading());
  return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()) +
                          std::ceil(leading));
}

ScreenMetrics ScreenMetrics::OfPrimaryScreen() {
  ScreenMetrics metrics;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    metrics.pixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  return metrics;
}

int ScaleFontPixelSize(int pixelSize, int m, int d, int pixelsPerInch) {
  const int points = MulDiv(pixelSize, 72, pixelsPerInch);
  return MulDiv(MulDiv(points, m, d), pixelsPerInch, 72);
}

QRect ScaleBounds(const QRect& bounds, int m, int d) {
  const int left = MulDiv(bounds.x(), m, d);
  const int top = MulDiv(bounds.y(), m, d);
  const int right = MulDiv(bounds.x() + bounds.width(), m, d);
  const int bottom = MulDiv(bounds.y() + bounds.height(), m, d);
  return QRect(left, top, right - left, bottom - top);
}

namespace {

// A label is never smaller than its one line of text; an edit box's height follows its font.
void ApplyAutomaticSize(QWidget& control, const std::function<int(const QFont&)>& textHeight) {
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    label->resize(std::max(label->width(), textWidth),
                  std::max(label->height(), textHeight(label->font())));
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->resize(edit->width(), textHeight(edit->font()) + kEditBoxFrameHeight);
  }
}

}  // namespace

int ScaleAtCreation(QWidget& window, QWidget& client, const ScreenMetrics& screen) {
  const int pixelsPerInch = screen.pixelsPerInch;
  if (pixelsPerInch != kDesignPixelsPerInch) {
    QFont font = window.font();
    font.setPixelSize(MulDiv(font.pixelSize(), pixelsPerInch, kDesignPixelsPerInch));
    window.setFont(font);
  }
  const int measured = screen.textHeight(window.font());

  const QList<QWidget*> controls = client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    if (measured != kDesignTextHeight) {
      control->setGeometry(ScaleBounds(control->geometry(), measured, kDesignTextHeight));
      QFont font = control->font();
      font.setPixelSize(
          ScaleFontPixelSize(font.pixelSize(), measured, kDesignTextHeight, pixelsPerInch));
      control->setFont(font);
    }
    ApplyAutomaticSize(*control, screen.textHeight);
  }

  QSize extent(0, 0);
  for (const QWidget* control : controls)
    extent =
        extent.expandedTo(QSize(control->x() + control->width(), control->y() + control->height()));
  client.setFixedSize(extent);
  return measured;
}

}  // namespace zerocorda
