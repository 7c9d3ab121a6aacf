#pragma once
// One click of "Calcola" in the page: the window's Calculate command on the texts the page sends,
// run inside the shell's catch, with what the page shows beside the window kept for afterwards.
#include <optional>
#include <string>
#include <vector>

#include "analysis/calculation_inputs.h"
#include "analysis/plot/chord_recorder.h"
#include "analysis/plot/plot_scene.h"
#include "numeric/arithmetic/errors.h"
#include "solver/root_finder.h"
#include "ui/calculate/map_text_boxes.h"

namespace zerocorda {

// The error box's caption: the application title, which the desktop derives from its program
// file "zerocorda".
inline constexpr const char* kErrorBoxCaption = "Zerocorda";

// How many cycles the trace table lists in full; after them only the last cycle.
inline constexpr size_t kTraceRowsKept = 500;

// Everything FindZero showed, for the trace table and the plot.
class PageObserver : public ZeroObserver {
 public:
  PageObserver() : chords_(kChordsDrawn) {}
  void OnInitialChord(const InitialChord& chord) override {
    chords_.OnInitialChord(chord);
    initial_ = chord;
  }
  void OnCycle(const CycleRecord& cycle) override {
    chords_.OnCycle(cycle);
    if (rows_.size() < kTraceRowsKept) rows_.push_back(cycle);
    last_ = cycle;
    ++cycles_;
  }

  const ChordRecorder& Chords() const { return chords_; }
  const std::optional<InitialChord>& Initial() const { return initial_; }
  const std::vector<CycleRecord>& Rows() const { return rows_; }
  const std::optional<CycleRecord>& Last() const { return last_; }
  size_t CycleCount() const { return cycles_; }

 private:
  ChordRecorder chords_;
  std::optional<InitialChord> initial_;
  std::vector<CycleRecord> rows_;
  std::optional<CycleRecord> last_;
  size_t cycles_ = 0;
};

struct PageCalculation {
  MapTextBoxes boxes;  // every box as the command left it
  char mark = '.';
  std::optional<Exception> error;
  bool notApplicable = false;
  PageObserver observer;
};

// Runs the command on `boxes` (the eleven texts as typed) with `coeff`, the window's coefficient
// record, and `mark`. An error is caught and kept, as the shell's catch around a click does.
void RunCalculation(PageCalculation& run, Coeff& coeff);

// {"boxes": {"Edit12": ..., ...}, "error": null or {"className", "caption", "text"}}: the texts
// to show, and the error box to open (none for EAbort, as the shell shows nothing for it).
std::string OutcomeJson(const PageCalculation& run);

// {"initial": {fa, fb, x0, fx0, fixedEnd} or null, "rows": [[cycle, x, F(x), correction], ...],
// "cycles": every cycle run, "last": the last cycle's row and next iterate or null}: every value
// as 21 significant decimals.
std::string TraceJson(const PageCalculation& run);

// The problem the boxes hold after the command ran (it repaired the choice and filled empty
// boxes), read as the command reads it; no problem when a box holds no number.
CalculationInputs InputsOf(const PageCalculation& run);

// The plot of the calculation as SVG, from the scene `solve --plot` draws.
std::string PlotSvgOf(const PageCalculation& run);

}  // namespace zerocorda
