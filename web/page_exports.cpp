// The functions the page calls, as plain C exports: each returns its text in a buffer that stays
// valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "numeric/text/mark_from_separator.h"
#include "numeric/text/number_text.h"
#include "web/layout_export.h"
#include "web/page_calculation.h"
#include "web/page_comparison.h"

// The page measures its own font: the height of a line (ascent, descent and line gap, each
// rounded up, as the desktop window measures it) and the advance width of a text, both at a
// character height in CSS pixels.
EM_JS(int, zc_page_text_height, (int characterHeight),
      { return Module["measureTextHeight"](characterHeight); });
EM_JS(int, zc_page_text_width, (int characterHeight, const char* text, int length),
      { return Module["measureTextWidth"](characterHeight, UTF8ToString(text, length)); });

namespace {

using namespace zerocorda;

// The window's coefficient record: it lives as long as the page.
Coeff windowCoeff{};
std::unique_ptr<PageCalculation> last;

const char* Kept(std::string& buffer, std::string text) {
  buffer = std::move(text);
  return buffer.c_str();
}

void ReadBoxes(const char* boxesJson, PageCalculation& run) {
  run.mark = DecimalMark();
  const nlohmann::json texts = nlohmann::json::parse(boxesJson, nullptr, false);
  for (const BoxInfo& info : kBoxTable) {
    const std::string name(info.controlName);
    if (texts.is_object() && texts.contains(name) && texts[name].is_string())
      run.boxes.SetText(info.box, texts[name].get<std::string>());
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zc_layout() {
  static std::string buffer;
  FontMeasures measures;
  measures.textHeight = [](int characterHeight) { return zc_page_text_height(characterHeight); };
  measures.textWidth = [](int characterHeight, std::string_view text) {
    return zc_page_text_width(characterHeight, text.data(), static_cast<int>(text.size()));
  };
  return Kept(buffer, LayoutJson(measures));
}

// The decimal mark from the locale's decimal separator, by the rule the desktop applies to the
// system's: one byte, or "." for anything longer.
EMSCRIPTEN_KEEPALIVE int zc_set_decimal_separator(const char* separator) {
  SetDecimalMark(MarkFromSeparator(separator));
  return DecimalMark();
}

// `boxesJson`: {"Edit12": text, ...} for the eleven boxes (a missing one is empty).
EMSCRIPTEN_KEEPALIVE const char* zc_calculate(const char* boxesJson) {
  static std::string buffer;
  last = std::make_unique<PageCalculation>();
  ReadBoxes(boxesJson, *last);
  RunCalculation(*last, windowCoeff);
  return Kept(buffer, OutcomeJson(*last));
}

// The same road as zc_calculate on boxes and a coefficient record of its own, leaving the window
// untouched. The page runs it before the form shows: the browser compiles a WebAssembly function
// when it first runs and optimises it once it has run a few times, so the first click would
// otherwise wait for both.
EMSCRIPTEN_KEEPALIVE const char* zc_rehearse(const char* boxesJson) {
  static std::string buffer;
  PageCalculation run;
  ReadBoxes(boxesJson, run);
  Coeff coeff{};
  RunCalculation(run, coeff);
  return Kept(buffer, OutcomeJson(run));
}

EMSCRIPTEN_KEEPALIVE const char* zc_last_trace() {
  static std::string buffer;
  return Kept(buffer, last ? TraceJson(*last) : std::string("null"));
}

EMSCRIPTEN_KEEPALIVE const char* zc_last_plot_svg() {
  static std::string buffer;
  return Kept(buffer, last ? PlotSvgOf(*last) : std::string());
}

// The comparison of the last calculation's problem; "null" when its boxes held no problem.
EMSCRIPTEN_KEEPALIVE const char* zc_last_comparison() {
  static std::string buffer;
  if (!last) return Kept(buffer, "null");
  const CalculationInputs inputs = InputsOf(*last);
  if (!inputs.problem) return Kept(buffer, "null");
  return Kept(buffer, ComparisonJson(*inputs.problem, last->mark));
}

}  // extern "C"
