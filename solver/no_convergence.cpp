#include <cstdio>

#include "solver/constants.h"
#include "solver/root_finder.h"

namespace zerocorda {

namespace {
std::string ShownValue(ExtReal x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.18Lg", x.Native());
  return text;
}
}  // namespace

ENoConvergence::ENoConvergence(ExtReal lastX)
    : Exception("ENoConvergence", "Tolerance not reached in " + std::to_string(kMaxCycles) +
                                      " cycles; last X=" + ShownValue(lastX)),
      lastX_(lastX) {}

}  // namespace zerocorda
