#pragma once
// `solve --trace` as text, written while the calculation runs: the initial chord and the fixed
// end, then a row for each cycle as it ends, so that nothing of a long run is held.
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "solver/root_finder.h"

namespace zerocorda {

class TextTrace : public ZeroObserver {
 public:
  explicit TextTrace(std::ostream& out) : out_(out) {}

  void OnInitialChord(const InitialChord& chord) override;
  void OnCycle(const CycleRecord& cycle) override;
  // The iterate after the last cycle, when there was one.
  void Finish();

 private:
  std::ostream& out_;
  std::optional<CycleRecord> last_;
};

}  // namespace zerocorda
