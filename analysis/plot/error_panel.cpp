#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "analysis/plot/plot_panels.h"

namespace zerocorda {

namespace {

// Up to this many iterates each gets its own dots; beyond, only the lines.
constexpr size_t kDotsUpTo = 120;
constexpr Colour kRatio{0.90, 0.50, 0.05};

struct Scales {
  PixelRect rect;
  size_t count;
  double lowDecade, highDecade;  // the error's logarithmic scale, on the left
  double ratioTop;               // the ratio's linear scale, 0 to ratioTop, on the right

  double X(size_t k) const {
    return rect.left + (static_cast<double>(k) + 0.5) * rect.width / static_cast<double>(count);
  }
  double ErrorY(double log10Error) const {
    return rect.top + rect.height * (highDecade - log10Error) / (highDecade - lowDecade);
  }
  double RatioY(double ratio) const {
    return rect.top + rect.height * (1 - std::min(ratio, ratioTop) / ratioTop);
  }
};

Scales MakeScales(const std::vector<ErrorPoint>& errors, PixelRect rect) {
  double low = INFINITY, high = -INFINITY, ratio = 1;
  for (const ErrorPoint& point : errors) {
    if (point.log10Error) {
      low = std::min(low, *point.log10Error);
      high = std::max(high, *point.log10Error);
    }
    if (point.ratio) ratio = std::max(ratio, *point.ratio);
  }
  return Scales{rect, errors.size(), std::floor(low) - 1, std::ceil(high) + 1,
                ratio > 1 ? 2.0 : 1.0};
}

void DrawScales(cairo_t* cr, const Scales& s) {
  const double span = s.highDecade - s.lowDecade;
  const double step = std::max(1.0, std::ceil(span / 5));
  for (double decade = std::ceil(s.lowDecade / step) * step; decade <= s.highDecade;
       decade += step) {
    const double y = s.ErrorY(decade);
    DrawLine(cr, s.rect.left, y, s.rect.left + s.rect.width, y, 0.5, Colour{0.85, 0.85, 0.85});
    DrawText(cr, s.rect.left - 6, y + 4, "1e" + std::to_string(static_cast<int>(decade)), 10,
             Align::kRight, kMuted);
  }
  const double right = s.rect.left + s.rect.width;
  // The ratio's scale runs to 1 or to 2, in halves.
  static constexpr const char* kRatioLabels[] = {"0", "0.5", "1", "1.5", "2"};
  for (int half = 0; half <= static_cast<int>(2 * s.ratioTop); ++half)
    DrawText(cr, right + 6, s.RatioY(half / 2.0) + 4, kRatioLabels[half], 10, Align::kLeft, kRatio);
  const double bottom = s.rect.top + s.rect.height;
  DrawText(cr, s.X(0), bottom + 15, "x0", 10, Align::kLeft, kMuted);
  if (s.count > 1)
    DrawText(cr, s.X(s.count - 1), bottom + 15, "x" + std::to_string(s.count - 1), 10,
             Align::kRight, kMuted);
}

// One series: a line through the known points (broken where one is missing), and dots.
template <class Value, class Y>
void DrawSeries(cairo_t* cr, const Scales& s, const std::vector<ErrorPoint>& errors, Value value,
                Y y, Colour colour, double dot) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, 1.2);
  cairo_new_path(cr);
  bool drawing = false;
  for (size_t k = 0; k < errors.size(); ++k) {
    const std::optional<double> v = value(errors[k]);
    if (!v) {
      drawing = false;
      continue;
    }
    if (drawing)
      cairo_line_to(cr, s.X(k), y(*v));
    else
      cairo_move_to(cr, s.X(k), y(*v));
    drawing = true;
  }
  cairo_stroke(cr);
  if (errors.size() > kDotsUpTo) return;
  for (size_t k = 0; k < errors.size(); ++k)
    if (const std::optional<double> v = value(errors[k])) {
      cairo_new_path(cr);
      cairo_arc(cr, s.X(k), y(*v), dot, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
    }
}

}  // namespace

void DrawErrorPanel(cairo_t* cr, const PlotScene& scene, PixelRect rect) {
  DrawFrame(cr, rect);
  DrawText(cr, rect.left, rect.top - 8, "|x_k \u2212 zero| (blue, log scale); e_{k+1}/e_k (orange)",
           11);
  const bool any =
      std::any_of(scene.errors.begin(), scene.errors.end(),
                  [](const ErrorPoint& point) { return point.log10Error.has_value(); });
  if (!any) {
    DrawText(cr, rect.left + rect.width / 2, rect.top + rect.height / 2,
             "no iterate is farther from the zero than its enclosure is wide", 11, Align::kCenter,
             kMuted);
    return;
  }
  const Scales scales = MakeScales(scene.errors, rect);
  DrawScales(cr, scales);
  cairo_save(cr);
  cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
  cairo_clip(cr);
  DrawSeries(
      cr, scales, scene.errors, [](const ErrorPoint& p) { return p.ratio; },
      [&](double v) { return scales.RatioY(v); }, kRatio, 1.6);
  DrawSeries(
      cr, scales, scene.errors, [](const ErrorPoint& p) { return p.log10Error; },
      [&](double v) { return scales.ErrorY(v); }, kCurve, 2.2);
  std::optional<double> lastRatio;
  for (const ErrorPoint& point : scene.errors)
    if (point.ratio) lastRatio = point.ratio;
  if (lastRatio) {
    char text[64];
    std::snprintf(text, sizeof text, "last ratio: %.4f", *lastRatio);
    DrawHaloText(cr, rect.left + rect.width - 6, rect.top + 14, text, 11, Align::kRight, kRatio);
  }
  cairo_restore(cr);
}

}  // namespace zerocorda
