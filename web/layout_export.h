#pragma once
// The window's layout for the page: every control of the layout table placed by the windows' own
// rule with the page's font measures, as JSON the page builds its form from.
#include <string>

#include "ui/layout/placement.h"

namespace zerocorda {

// {"form": the window's own settings, "controls": [every control in creation order, with its
// table entry, its placed box and font, and for an edit box its role and protocol name],
// "extent": the controls' right and bottom edges}. Colours are "rgb(r,g,b)" when fixed, else the
// system colour's name ("clWindow").
std::string LayoutJson(const FontMeasures& measures);

}  // namespace zerocorda
