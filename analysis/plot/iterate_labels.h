#pragma once
// Where the iterates' names go under the x axis: each iterate's "x<cycle>" under its tick where it
// has room, and the iterates crowded together (the method converging) named once, as a range, a
// line lower.
#include <functional>
#include <string>
#include <vector>

#include "analysis/plot/pixel_mapping.h"
#include "analysis/plot/plot_scene.h"

namespace zerocorda {

struct IterateLabel {
  double x;
  std::string text;
  bool onSecondLine;  // the crowded iterates' range
};

// textWidth: a name's width in pixels at the size the labels are drawn in.
std::vector<IterateLabel> PlaceIterateLabels(
    const PlotScene& scene, const PixelMapping& map,
    const std::function<double(const std::string&)>& textWidth);

}  // namespace zerocorda
