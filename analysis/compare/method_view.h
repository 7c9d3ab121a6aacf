#pragma once
// How a method's zero is shown beside the window's: its text as the window would show it, and
// whether it lies outside [a, b]. Shared by every front end that shows the comparison.
#include <optional>
#include <string>

#include "analysis/compare/method_result.h"

namespace zerocorda {

// The window's text of the method's zero (rounded to 14 decimals for display), or nothing when
// the method gave none or it is beyond what the window can round for display.
std::optional<std::string> ZeroAsShown(const MethodResult& result, char mark);

// x lies outside [min(a, b), max(a, b)].
bool OutsideInterval(const Problem& problem, ExtReal x);

}  // namespace zerocorda
