#include "web/plot_svg.h"

#include <cstdio>
#include <sstream>

#include "analysis/plot/axis_ticks.h"
#include "analysis/plot/iterate_labels.h"
#include "analysis/plot/label_space.h"
#include "analysis/plot/pixel_mapping.h"
#include "analysis/plot/plot_numbers.h"

namespace zerocorda {

namespace {

constexpr PixelRect kPanel{90, 60, 870, 470};
constexpr double kNotesTop = 578;
constexpr double kNoteLine = 15;

constexpr const char* kInk = "#1a1a1a";
constexpr const char* kMuted = "#737373";
constexpr const char* kCurve = "#1a4dcc";
constexpr const char* kInitialChord = "#f28c0d";
constexpr const char* kChord = "#d9261a";
constexpr const char* kZero = "#0d8c26";
constexpr const char* kGrid = "#ebebeb";

// A coordinate with two decimals: enough for the screen, and the same text on every run.
std::string N(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Widths are estimated from the character count: the page's sans-serif face averages a little
// over half the font size per character.
double EstimatedWidth(const std::string& text, double size) {
  return 0.55 * size * static_cast<double>(text.size());
}

class Svg {
 public:
  void Line(double x0, double y0, double x1, double y1, double width, const char* colour,
            const char* dashes = nullptr, double opacity = 1) {
    out_ << "<line x1=\"" << N(x0) << "\" y1=\"" << N(y0) << "\" x2=\"" << N(x1) << "\" y2=\""
         << N(y1) << "\" stroke=\"" << colour << "\" stroke-width=\"" << N(width) << "\"";
    if (dashes) out_ << " stroke-dasharray=\"" << dashes << "\"";
    if (opacity < 1) out_ << " stroke-opacity=\"" << N(opacity) << "\"";
    out_ << "/>";
  }
  void Text(double x, double y, const std::string& text, double size, const char* anchor,
            const char* colour, bool halo = false) {
    out_ << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-size=\"" << N(size)
         << "\" text-anchor=\"" << anchor << "\" fill=\"" << colour << "\"";
    if (halo) out_ << " stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\"";
    out_ << ">" << XmlEscaped(AsUtf8(text)) << "</text>";
  }
  void Raw(const std::string& markup) { out_ << markup; }
  std::string Str() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

void DrawTicks(Svg& svg, const PlotScene& scene, const PixelMapping& map) {
  const double bottom = kPanel.top + kPanel.height;
  LabelSpace space;
  for (const Tick& tick : RoundTicks(scene.viewLo, scene.viewHi, 8)) {
    const double x = map.X(tick.value);
    svg.Line(x, kPanel.top, x, bottom, 0.5, kGrid);
    svg.Line(x, bottom, x, bottom + 4, 1, kMuted);
    const double half = EstimatedWidth(tick.text, 10) / 2;
    if (!space.Free(x - half, x + half)) continue;
    space.Take(x - half, x + half);
    svg.Text(x, bottom + 15, tick.text, 10, "middle", kMuted);
  }
  const std::vector<Tick> yTicks = RoundTicks(scene.yLo, scene.yHi, 6);
  for (const Tick& tick : yTicks) {
    const double y = map.Y(tick.value);
    if (!IsZero(tick.value)) svg.Line(kPanel.left, y, kPanel.left + kPanel.width, y, 0.5, kGrid);
    svg.Line(kPanel.left - 4, y, kPanel.left, y, 1, kMuted);
    svg.Text(kPanel.left - 6, y + 4, tick.text, 10, "end", kMuted);
  }
  if (yTicks.empty()) {
    svg.Text(kPanel.left - 6, kPanel.top + 10, ShortNumber(scene.yHi), 10, "end", kMuted);
    svg.Text(kPanel.left - 6, bottom, ShortNumber(scene.yLo), 10, "end", kMuted);
    svg.Text(kPanel.left - 6, map.AxisY() + 4, "0", 10, "end", kMuted);
  }
  svg.Text(kPanel.left + kPanel.width + 6, map.AxisY() + 4, "x", 11, "start", kMuted);
  svg.Text(kPanel.left - 6, kPanel.top - 6, "F(x)", 11, "end", kMuted);
  const std::string aLabel = "a = " + scene.aText, bLabel = "b = " + scene.bText;
  const double xa = map.X(scene.a), xb = map.X(scene.b);
  const double wa = EstimatedWidth(aLabel, 11), wb = EstimatedWidth(bLabel, 11);
  if (xb - wb / 2 > xa + wa / 2 + 8 || xa - wa / 2 > xb + wb / 2 + 8) {
    svg.Text(xa, bottom + 30, aLabel, 11, "middle", kMuted);
    svg.Text(xb, bottom + 30, bLabel, 11, "middle", kMuted);
  } else {
    svg.Text((xa + xb) / 2, bottom + 30, aLabel + ", " + bLabel, 11, "middle", kMuted);
  }
}

void DrawCurve(Svg& svg, const PlotScene& scene, const PixelMapping& map) {
  std::ostringstream path;
  bool drawing = false;
  for (const CurvePoint& point : scene.curve) {
    if (!point.fx) {
      drawing = false;
      continue;
    }
    path << (drawing ? "L" : "M") << N(map.X(point.x)) << " " << N(map.Y(*point.fx));
    drawing = true;
  }
  svg.Raw("<path d=\"" + path.str() + "\" fill=\"none\" stroke=\"" + kCurve +
          "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"/>");
}

void DrawChordsAndIterates(Svg& svg, const PlotScene& scene, const PixelMapping& map) {
  svg.Raw("<g class=\"chords\">");
  for (const DrawnChord& chord : scene.chords) {
    const bool initial = chord.cycle == 0;
    svg.Line(map.X(chord.fromX), map.Y(chord.fromY), map.X(chord.toX), map.Y(chord.toY),
             initial ? 1.4 : 0.9, initial ? kInitialChord : kChord, initial ? "6 3" : nullptr,
             initial ? 1 : 0.75);
  }
  svg.Raw("</g>");
  const double axis = map.AxisY();
  for (const DrawnChord& chord : scene.chords) {
    const double x = map.X(chord.axisX);
    svg.Line(x, axis - 5, x, axis + 5, 1.2, kInk);
  }
  const auto width = [](const std::string& name) { return EstimatedWidth(name, 10); };
  for (const IterateLabel& label : PlaceIterateLabels(scene, map, width))
    svg.Text(label.x, axis + (label.onSecondLine ? 31 : 17), label.text, 10, "middle", kInk);
}

void DrawFixedEndAndZero(Svg& svg, const PlotScene& scene, const PixelMapping& map) {
  if (scene.fixedEnd) {
    const double x = map.X(scene.fixedX), y = map.Y(scene.fixedY);
    svg.Raw("<rect x=\"" + N(x - 4) + "\" y=\"" + N(y - 4) + "\" width=\"8\" height=\"8\" fill=\"" +
            kInk + "\"/>");
    const bool atA = *scene.fixedEnd == FixedEnd::kA;
    const bool labelLeft = atA == (map.X(scene.a) < map.X(scene.b));
    svg.Text(labelLeft ? x + 8 : x - 8, y + (SignBit(scene.fixedY) ? 16 : -8),
             atA ? "fixed end a" : "fixed end b", 11, labelLeft ? "start" : "end", kInk);
  }
  if (!scene.zero) return;
  const double x = map.X(*scene.zero), axis = map.AxisY();
  svg.Raw("<circle cx=\"" + N(x) + "\" cy=\"" + N(axis) + "\" r=\"5\" fill=\"" + kZero + "\"/>");
  const bool rightHalf = x > kPanel.left + kPanel.width / 2;
  const double y = kPanel.top + 42;
  svg.Text(rightHalf ? x - 6 : x + 6, y, scene.zeroLabel, 13, rightHalf ? "end" : "start", kZero,
           true);
  svg.Line(x, y - 12, x, axis - 6, 0.8, kZero, "2 3");
}

void DrawLegend(Svg& svg) {
  struct Entry {
    const char* text;
    const char* colour;
    const char* dashes;
  };
  static const Entry kEntries[] = {{"F", kCurve, nullptr},
                                   {"initial chord (a to b)", kInitialChord, "6 3"},
                                   {"chord of a cycle (fixed end to x, F(x))", kChord, nullptr}};
  double x = kPanel.left + 12;
  const double y = kPanel.top + 18;
  for (const Entry& entry : kEntries) {
    svg.Line(x, y - 4, x + 24, y - 4, 1.6, entry.colour, entry.dashes);
    svg.Text(x + 30, y, entry.text, 11, "start", kInk, true);
    x += 30 + EstimatedWidth(entry.text, 11) + 18;
  }
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string PlotSvg(const PlotScene& scene) {
  Svg svg;
  svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + N(kSvgWidth) + " " +
          N(kSvgHeight) +
          "\" font-family=\"sans-serif\" xml:space=\"preserve\" role=\"img\" aria-label=\"" +
          XmlEscaped(AsUtf8(scene.title)) + "\">");
  svg.Raw("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>");
  svg.Text(kSvgWidth / 2, 32, scene.title, 18, "middle", kInk);
  svg.Raw("<rect x=\"" + N(kPanel.left) + "\" y=\"" + N(kPanel.top) + "\" width=\"" +
          N(kPanel.width) + "\" height=\"" + N(kPanel.height) + "\" fill=\"none\" stroke=\"" +
          kMuted + "\"/>");
  if (!scene.hasFunction) {
    svg.Text(kPanel.left + kPanel.width / 2, kPanel.top + kPanel.height / 2, "no F to draw", 14,
             "middle", kMuted);
  } else {
    const PixelMapping map(scene.viewLo, scene.viewHi, scene.yLo, scene.yHi, kPanel);
    DrawTicks(svg, scene, map);
    svg.Raw("<clipPath id=\"panel\"><rect x=\"" + N(kPanel.left) + "\" y=\"" + N(kPanel.top) +
            "\" width=\"" + N(kPanel.width) + "\" height=\"" + N(kPanel.height) +
            "\"/></clipPath><g clip-path=\"url(#panel)\">");
    for (ExtReal end : {scene.a, scene.b})
      svg.Line(map.X(end), kPanel.top, map.X(end), kPanel.top + kPanel.height, 1, kMuted, "4 4");
    svg.Line(kPanel.left, map.AxisY(), kPanel.left + kPanel.width, map.AxisY(), 1, kInk);
    DrawCurve(svg, scene, map);
    DrawChordsAndIterates(svg, scene, map);
    DrawFixedEndAndZero(svg, scene, map);
    DrawLegend(svg);
    svg.Raw("</g>");
  }
  double y = kNotesTop;
  for (const std::string& warning : scene.warnings) {
    svg.Text(kPanel.left, y, warning, 12, "start", "#d9261a");
    y += kNoteLine;
  }
  for (const std::string& note : scene.notes) {
    svg.Text(kPanel.left, y, note, 12, "start", kInk);
    y += kNoteLine;
  }
  svg.Raw("</svg>");
  return svg.Str();
}

}  // namespace zerocorda
