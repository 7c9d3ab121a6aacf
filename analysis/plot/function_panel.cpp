#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/plot/axis_ticks.h"
#include "analysis/plot/iterate_labels.h"
#include "analysis/plot/label_space.h"
#include "analysis/plot/plot_numbers.h"
#include "analysis/plot/plot_panels.h"

namespace zerocorda {

namespace {

void DrawCurve(cairo_t* cr, const PlotScene& scene, const PixelMapping& map) {
  SetColour(cr, kCurve);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  bool drawing = false;
  for (const CurvePoint& point : scene.curve) {
    if (!point.fx) {
      drawing = false;
      continue;
    }
    const double x = map.X(point.x), y = map.Y(*point.fx);
    if (drawing)
      cairo_line_to(cr, x, y);
    else
      cairo_move_to(cr, x, y);
    drawing = true;
  }
  cairo_stroke(cr);
}

void DrawEnds(cairo_t* cr, const PlotScene& scene, const PixelMapping& map, PixelRect rect) {
  const double dashes[] = {4, 4};
  cairo_set_dash(cr, dashes, 2, 0);
  for (ExtReal end : {scene.a, scene.b}) {
    const double x = map.X(end);
    DrawLine(cr, x, rect.top, x, rect.top + rect.height, 1, kMuted);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawChords(cairo_t* cr, const PlotScene& scene, const PixelMapping& map) {
  const double dashes[] = {6, 3};
  for (const DrawnChord& chord : scene.chords) {
    const bool initial = chord.cycle == 0;
    if (initial) cairo_set_dash(cr, dashes, 2, 0);
    DrawLine(cr, map.X(chord.fromX), map.Y(chord.fromY), map.X(chord.toX), map.Y(chord.toY),
             initial ? 1.4 : 0.9, initial ? kInitialChord : kChord);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// Each iterate's tick, and the names that have room.
void DrawIterates(cairo_t* cr, const PlotScene& scene, const PixelMapping& map) {
  const double axis = map.AxisY();
  for (const DrawnChord& chord : scene.chords) {
    const double x = map.X(chord.axisX);
    DrawLine(cr, x, axis - 5, x, axis + 5, 1.2, kInk);
  }
  const auto width = [cr](const std::string& name) { return TextWidth(cr, name, 10); };
  for (const IterateLabel& label : PlaceIterateLabels(scene, map, width))
    DrawText(cr, label.x, axis + (label.onSecondLine ? 31 : 17), label.text, 10, Align::kCenter);
}

void DrawFixedEnd(cairo_t* cr, const PlotScene& scene, const PixelMapping& map) {
  const double x = map.X(scene.fixedX), y = map.Y(scene.fixedY);
  SetColour(cr, kInk);
  cairo_rectangle(cr, x - 4, y - 4, 8, 8);
  cairo_fill(cr);
  const bool atA = *scene.fixedEnd == FixedEnd::kA;
  const bool leftOfB = map.X(scene.a) < map.X(scene.b);
  const bool labelLeft = atA == leftOfB;  // the end further left takes its label on the right
  DrawText(cr, labelLeft ? x + 8 : x - 8, y + (SignBit(scene.fixedY) ? 16 : -8),
           atA ? "fixed end a" : "fixed end b", 11, labelLeft ? Align::kLeft : Align::kRight);
}

// The zero's text stands at the top of the panel, joined to its dot by a thin line, so that
// nothing near the zero (the curve, the last chords) is hidden behind it.
void DrawZero(cairo_t* cr, const PlotScene& scene, const PixelMapping& map, PixelRect rect) {
  const double x = map.X(*scene.zero), axis = map.AxisY();
  SetColour(cr, kZero);
  cairo_new_path(cr);
  cairo_arc(cr, x, axis, 5, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  const bool rightHalf = x > rect.left + rect.width / 2;
  const double y = rect.top + 42;
  DrawHaloText(cr, rightHalf ? x - 6 : x + 6, y, scene.zeroLabel, 13,
               rightHalf ? Align::kRight : Align::kLeft, kZero);
  const double dashes[] = {2, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  DrawLine(cr, x, y - 12, x, axis - 6, 0.8, kZero);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawLegend(cairo_t* cr, PixelRect rect) {
  struct Entry {
    const char* text;
    Colour colour;
    bool dashed;
  };
  static const Entry kEntries[] = {{"F", kCurve, false},
                                   {"initial chord (a to b)", kInitialChord, true},
                                   {"chord of a cycle (fixed end to x, F(x))", kChord, false}};
  double x = rect.left + 12;
  const double y = rect.top + 18;
  const double dashes[] = {6, 3};
  for (const Entry& entry : kEntries) {
    if (entry.dashed) cairo_set_dash(cr, dashes, 2, 0);
    DrawLine(cr, x, y - 4, x + 24, y - 4, 1.6, entry.colour);
    cairo_set_dash(cr, nullptr, 0, 0);
    x = DrawLabel(cr, x + 30, y, entry.text, 11, Align::kLeft, kInk) + 18;
  }
}

// a and b under the panel; when their texts would overlap (a = b, or both far inside a wide view)
// they share one text.
void DrawEndLabels(cairo_t* cr, const PlotScene& scene, const PixelMapping& map, double y) {
  const std::string aLabel = "a = " + scene.aText, bLabel = "b = " + scene.bText;
  const double xa = map.X(scene.a), xb = map.X(scene.b);
  const double wa = TextWidth(cr, aLabel, 11), wb = TextWidth(cr, bLabel, 11);
  LabelSpace space;
  space.Take(xa - wa / 2, xa + wa / 2);
  if (space.Free(xb - wb / 2, xb + wb / 2, 8)) {
    DrawText(cr, xa, y, aLabel, 11, Align::kCenter, kMuted);
    DrawText(cr, xb, y, bLabel, 11, Align::kCenter, kMuted);
    return;
  }
  const std::string both = scene.a == scene.b && scene.aText == scene.bText
                               ? "a = b = " + scene.aText
                               : aLabel + ", " + bLabel;
  DrawText(cr, (xa + xb) / 2, y, both, 11, Align::kCenter, kMuted);
}

void DrawTicks(cairo_t* cr, const PlotScene& scene, const PixelMapping& map, PixelRect rect) {
  const double bottom = rect.top + rect.height;
  const Colour grid{0.92, 0.92, 0.92};
  LabelSpace space;
  for (const Tick& tick : RoundTicks(scene.viewLo, scene.viewHi, 8)) {
    const double x = map.X(tick.value);
    DrawLine(cr, x, rect.top, x, bottom, 0.5, grid);
    DrawLine(cr, x, bottom, x, bottom + 4, 1, kMuted);
    const double half = TextWidth(cr, tick.text, 10) / 2;
    if (!space.Free(x - half, x + half)) continue;
    space.Take(x - half, x + half);
    DrawText(cr, x, bottom + 15, tick.text, 10, Align::kCenter, kMuted);
  }
  const std::vector<Tick> yTicks = RoundTicks(scene.yLo, scene.yHi, 6);
  for (const Tick& tick : yTicks) {
    const double y = map.Y(tick.value);
    if (!IsZero(tick.value)) DrawLine(cr, rect.left, y, rect.left + rect.width, y, 0.5, grid);
    DrawLine(cr, rect.left - 4, y, rect.left, y, 1, kMuted);
    DrawText(cr, rect.left - 6, y + 4, tick.text, 10, Align::kRight, kMuted);
  }
  if (yTicks.empty()) {
    // A range no double holds: its ends and the axis.
    DrawText(cr, rect.left - 6, rect.top + 10, ShortNumber(scene.yHi), 10, Align::kRight, kMuted);
    DrawText(cr, rect.left - 6, bottom, ShortNumber(scene.yLo), 10, Align::kRight, kMuted);
    DrawText(cr, rect.left - 6, map.AxisY() + 4, "0", 10, Align::kRight, kMuted);
  }
}

void DrawScaleLabels(cairo_t* cr, const PlotScene& scene, const PixelMapping& map, PixelRect rect) {
  const double bottom = rect.top + rect.height;
  DrawTicks(cr, scene, map, rect);
  DrawEndLabels(cr, scene, map, bottom + 30);
  DrawText(cr, rect.left + rect.width + 6, map.AxisY() + 4, "x", 11, Align::kLeft, kMuted);
  DrawText(cr, rect.left - 6, rect.top - 6, "F(x)", 11, Align::kRight, kMuted);
}

}  // namespace

void DrawFunctionPanel(cairo_t* cr, const PlotScene& scene, PixelRect rect) {
  DrawFrame(cr, rect);
  if (!scene.hasFunction) {
    DrawText(cr, rect.left + rect.width / 2, rect.top + rect.height / 2, "no F to draw", 14,
             Align::kCenter, kMuted);
    return;
  }
  const PixelMapping map(scene.viewLo, scene.viewHi, scene.yLo, scene.yHi, rect);
  DrawScaleLabels(cr, scene, map, rect);
  cairo_save(cr);
  cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
  cairo_clip(cr);
  DrawEnds(cr, scene, map, rect);
  DrawLine(cr, rect.left, map.AxisY(), rect.left + rect.width, map.AxisY(), 1, kInk);
  DrawCurve(cr, scene, map);
  DrawChords(cr, scene, map);
  DrawIterates(cr, scene, map);
  if (scene.fixedEnd) DrawFixedEnd(cr, scene, map);
  if (scene.zero) DrawZero(cr, scene, map, rect);
  DrawLegend(cr, rect);
  cairo_restore(cr);
}

}  // namespace zerocorda
