#pragma once
// The plot of one calculation as SVG markup for the page: the same scene `solve --plot` draws,
// here its function panel (F, the axis, a and b, the chords, the iterates, the fixed end and the
// zero) with the title, warnings and notes. Colours and sizes are attributes, never style
// attributes, so the page's content security policy lets it show.
#include <string>

#include "analysis/plot/plot_scene.h"

namespace zerocorda {

inline constexpr double kSvgWidth = 1000;
inline constexpr double kSvgHeight = 640;

std::string PlotSvg(const PlotScene& scene);

// The text with &, <, > and " written as entities.
std::string XmlEscaped(const std::string& text);

}  // namespace zerocorda
