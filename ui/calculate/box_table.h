#pragma once
// Which box is which: the one table of the window's eleven edit boxes, giving for each its
// control name, what it holds, its name in the batch protocol and JSON answers, and its option of
// `zerocorda-cli solve`. Everything that names a box takes the name from here.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zerocorda {

// The boxes by their control names, in the table's order.
enum class Box { Edit12, Edit1, Edit5, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit2, Edit3 };

struct BoxInfo {
  Box box;
  std::string_view controlName;   // the window's control, e.g. "Edit12"
  std::string_view role;          // what the box holds, for people
  std::string_view protocolName;  // the batch protocol's and the JSON answers' name, e.g. "choice"
  std::string_view cliOption;     // the solve option that fills it; empty for the output boxes
  int coefficient;                // k for the box of c(k), -1 for the others
};

inline constexpr std::array<BoxInfo, 11> kBoxTable = {{
    {Box::Edit12, "Edit12", "formula: 1 or 2 (box \"Scegli [1]-[2]\")", "choice", "--choice", -1},
    {Box::Edit1, "Edit1", "interval end a", "a", "--a", -1},
    {Box::Edit5, "Edit5", "interval end b", "b", "--b", -1},
    {Box::Edit4, "Edit4", "c(5): x^5, or sin x", "c5", "--c5", 5},
    {Box::Edit7, "Edit7", "c(4): x^4, or cos x", "c4", "--c4", 4},
    {Box::Edit8, "Edit8", "c(3): x^3, or the exponential", "c3", "--c3", 3},
    {Box::Edit9, "Edit9", "c(2): x^2, or the factor of x in the exponent", "c2", "--c2", 2},
    {Box::Edit10, "Edit10", "c(1): x", "c1", "--c1", 1},
    {Box::Edit11, "Edit11", "c(0): constant term", "c0", "--c0", 0},
    {Box::Edit2, "Edit2", "output: the zero X, or \"Metodo non applicabile\"", "x", "", -1},
    {Box::Edit3, "Edit3", "output: the number of cycles", "cycles", "", -1},
}};

constexpr bool TableFollowsTheEnum() {
  for (std::size_t i = 0; i < kBoxTable.size(); ++i)
    if (static_cast<std::size_t>(kBoxTable[i].box) != i) return false;
  return true;
}
static_assert(TableFollowsTheEnum(), "kBoxTable lists the boxes in the order of enum Box");

constexpr const BoxInfo& InfoOf(Box box) {
  return kBoxTable[static_cast<std::size_t>(box)];
}

// The control's name, e.g. "Edit12".
constexpr std::string_view BoxName(Box box) {
  return InfoOf(box).controlName;
}

// The box of a batch-protocol name, if there is one.
std::optional<Box> BoxOfProtocolName(std::string_view name);

}  // namespace zerocorda
