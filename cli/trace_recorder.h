#pragma once
// Keeps what FindZero lets an observer see, for the CLI's JSON trace: its rows can be written
// only once the calculation has ended, after the members that sort before "trace". A record
// takes a few dozen bytes, and a deque grows without copying what it holds.
#include <deque>
#include <optional>

#include "solver/root_finder.h"

namespace zerocorda {

class TraceRecorder : public ZeroObserver {
 public:
  void OnInitialChord(const InitialChord& chord) override { chord_ = chord; }
  void OnCycle(const CycleRecord& cycle) override { cycles_.push_back(cycle); }

  const std::optional<InitialChord>& Chord() const { return chord_; }
  const std::deque<CycleRecord>& Cycles() const { return cycles_; }

 private:
  std::optional<InitialChord> chord_;
  std::deque<CycleRecord> cycles_;
};

}  // namespace zerocorda
