#include "numeric/transcendental.h"
#include "solver/root_finder.h"

namespace zerocorda {

ExtReal PolyValue(const Coeff& c, ExtReal x) {
  ExtReal r = c[0];
  ExtReal p = ExtReal::FromInt(1);
  for (int i = 1; i <= 5; ++i) {
    p = p * x;
    r = r + c[i] * p;
  }
  return r;
}

namespace {
ExtReal FormulaTwo(const Coeff& c, ExtReal x) {
  ExtReal s = Sin(x) * c[5];
  s = Cos(x) * c[4] + s;
  const ExtReal y = c[2] * x;
  s = Exp(y) * c[3] + s;
  s = s + c[1] * x;
  return s + c[0];
}
}  // namespace

ExtReal FValue(Choice choice, const Coeff& c, ExtReal x) {
  return choice == 1 ? PolyValue(c, x) : FormulaTwo(c, x);
}

}  // namespace zerocorda
