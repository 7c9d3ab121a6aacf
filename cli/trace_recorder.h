#pragma once
// Keeps what FindZero lets an observer see, for the CLI's trace.
#include <optional>
#include <vector>

#include "solver/root_finder.h"

namespace zerocorda {

class TraceRecorder : public ZeroObserver {
 public:
  void OnInitialChord(const InitialChord& chord) override { chord_ = chord; }
  void OnCycle(const CycleRecord& cycle) override { cycles_.push_back(cycle); }

  const std::optional<InitialChord>& Chord() const { return chord_; }
  const std::vector<CycleRecord>& Cycles() const { return cycles_; }

 private:
  std::optional<InitialChord> chord_;
  std::vector<CycleRecord> cycles_;
};

}  // namespace zerocorda
