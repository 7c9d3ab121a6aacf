#include "numeric/arithmetic/transcendental.h"
#include "solver/root_finder.h"

namespace zerocorda {

ExtReal FormulaTwo(const Coeff& c, ExtReal x) {
  // sin x and cos x before the products: they fault only on a non-finite x, and then sin x
  // faults first, as it would one line apart.
  const SinAndCos trig = SinCos(x);
  ExtReal s = trig.sin * c[5];
  s = trig.cos * c[4] + s;
  const ExtReal y = c[2] * x;
  s = Exp(y) * c[3] + s;
  s = s + c[1] * x;
  return s + c[0];
}

}  // namespace zerocorda
