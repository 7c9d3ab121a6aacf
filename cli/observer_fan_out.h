#pragma once
// Hands what FindZero shows to two observers, either of which may be missing.
#include "solver/root_finder.h"

namespace zerocorda {

class ObserverFanOut : public ZeroObserver {
 public:
  ObserverFanOut(ZeroObserver* first, ZeroObserver* second) : first_(first), second_(second) {}

  // This fan-out, the one observer there is, or nullptr when there is none.
  ZeroObserver* Get() {
    if (first_ && second_) return this;
    return first_ ? first_ : second_;
  }

  void OnInitialChord(const InitialChord& chord) override {
    first_->OnInitialChord(chord);
    second_->OnInitialChord(chord);
  }
  void OnCycle(const CycleRecord& cycle) override {
    first_->OnCycle(cycle);
    second_->OnCycle(cycle);
  }

 private:
  ZeroObserver* first_;
  ZeroObserver* second_;
};

}  // namespace zerocorda
