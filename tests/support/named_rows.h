#pragma once
// Tables of named rows: every row carries a `name`, which names its test and stands for it in
// failure messages.
#include <ostream>
#include <string>

namespace zerocorda::testing_support {

// The test name of an instantiated row: INSTANTIATE_TEST_SUITE_P(..., RowName()).
struct RowName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return info.param.name;
  }
};

// Prints a row as its name; a test file brings it next to its rows with
// `using testing_support::PrintTo;`.
template <class Row>
requires requires(const Row& row) {
  row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

}  // namespace zerocorda::testing_support
