#pragma once
// The Calculate command ("Calcola"): from the texts of the nine input boxes to the zero and its
// cycle count, or "Metodo non applicabile".
#include "solver/root_finder.h"
#include "ui/calculate/text_boxes.h"

namespace zerocorda {

inline constexpr const char* kNotApplicableText = "Metodo non applicabile";

// Repairs the choice box, fills empty number boxes with "0", converts a, b and c(5) down to c(0)
// with `mark` as the decimal separator (storing each coefficient in `coeff` at once), runs
// FindZero and writes the results: the zero rounded for display into Edit2 and the cycles into
// Edit3, or kNotApplicableText into Edit2 alone. Returns FindZero's outcome.
//
// Catches nothing: a conversion error, an arithmetic fault or ENoConvergence ends it at once, and
// what it wrote before stays in the boxes; Edit2 and Edit3 are written only when a result exists.
// `observer`, if given, watches the iteration (the CLI's trace); it changes nothing.
ZeroResult Calculate(TextBoxes& boxes, Coeff& coeff, char mark, ZeroObserver* observer = nullptr);

}  // namespace zerocorda
