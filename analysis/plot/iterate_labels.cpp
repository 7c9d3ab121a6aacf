#include "analysis/plot/iterate_labels.h"

#include <cstdint>
#include <optional>

#include "analysis/plot/label_space.h"

namespace zerocorda {

namespace {

std::string IterateName(int32_t cycle) {
  return "x" + std::to_string(cycle);
}

}  // namespace

std::vector<IterateLabel> PlaceIterateLabels(
    const PlotScene& scene, const PixelMapping& map,
    const std::function<double(const std::string&)>& textWidth) {
  std::vector<IterateLabel> labels;
  LabelSpace space;
  std::optional<int32_t> crowdedFrom;
  int32_t crowdedTo = 0;
  double crowdedX = 0;
  for (const DrawnChord& chord : scene.chords) {
    const double x = map.X(chord.axisX);
    std::string name = IterateName(chord.cycle);
    const double half = textWidth(name) / 2;
    if (!space.Free(x - half, x + half)) {
      if (!crowdedFrom) crowdedFrom = chord.cycle;
      crowdedTo = chord.cycle;
      crowdedX = x;
      continue;
    }
    space.Take(x - half, x + half);
    labels.push_back({x, std::move(name), false});
  }
  if (crowdedFrom)
    labels.push_back({crowdedX,
                      crowdedTo == *crowdedFrom
                          ? IterateName(crowdedTo)
                          : IterateName(*crowdedFrom) + "\u2013" + IterateName(crowdedTo),
                      true});
  return labels;
}

}  // namespace zerocorda
