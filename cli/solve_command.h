#pragma once
// `zerocorda-cli solve`: one calculation from the texts the window's boxes would hold, through
// the same Calculate command, printed as the window shows it.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "ui/calculate/text_boxes.h"

namespace zerocorda {

struct SolveRequest {
  std::map<Box, std::string> inputs;  // boxes left out are empty
  char decimalMark = '.';             // reads and shows the numbers
  bool trace = false;
  bool json = false;
};

// Exit codes.
inline constexpr int kExitFound = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNotApplicable = 3;

// Prints the result on `out` (and an error's message followed by "." on `err`, unless json) and
// returns the exit code.
int RunSolve(const SolveRequest& request, std::ostream& out, std::ostream& err);

}  // namespace zerocorda
