#include "numeric/arithmetic/transcendental.h"
#include "solver/root_finder.h"

namespace zerocorda {

ExtReal FormulaTwo(const Coeff& c, ExtReal x) {
  ExtReal s = Sin(x) * c[5];
  s = Cos(x) * c[4] + s;
  const ExtReal y = c[2] * x;
  s = Exp(y) * c[3] + s;
  s = s + c[1] * x;
  return s + c[0];
}

}  // namespace zerocorda
