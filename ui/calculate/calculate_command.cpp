#include "ui/calculate/calculate_command.h"

#include "numeric/text/number_text.h"

namespace zerocorda {

namespace {

// Compares texts, never numbers: whatever sorts below "1" becomes "1", above "2" becomes "2".
void RepairChoice(TextBoxes& boxes) {
  if (boxes.Text(Box::Edit12).empty()) boxes.SetText(Box::Edit12, "1");
  if (CompareOrdinal(boxes.Text(Box::Edit12), "1") < 0)
    boxes.SetText(Box::Edit12, "1");
  else if (CompareOrdinal(boxes.Text(Box::Edit12), "2") > 0)
    boxes.SetText(Box::Edit12, "2");
}

constexpr Box kFilledInOrder[] = {Box::Edit4,  Box::Edit7,  Box::Edit8, Box::Edit9,
                                  Box::Edit10, Box::Edit11, Box::Edit1, Box::Edit5};

// c(5) down to c(0).
constexpr Box kCoefficientBoxes[] = {Box::Edit4, Box::Edit7,  Box::Edit8,
                                     Box::Edit9, Box::Edit10, Box::Edit11};

}  // namespace

ZeroResult Calculate(TextBoxes& boxes, Coeff& coeff, char mark, ZeroObserver* observer) {
  RepairChoice(boxes);
  const Choice choice = ParseInt(boxes.Text(Box::Edit12));

  for (Box box : kFilledInOrder)
    if (boxes.Text(box).empty()) boxes.SetText(box, "0");

  const ExtReal a = ParseReal(boxes.Text(Box::Edit1), mark);
  const ExtReal b = ParseReal(boxes.Text(Box::Edit5), mark);
  for (Box box : kCoefficientBoxes)
    coeff[InfoOf(box).coefficient] = ParseReal(boxes.Text(box), mark);

  const ZeroResult outcome = FindZero(a, b, choice, coeff, observer, mark);
  if (!outcome.Applicable) {
    boxes.SetText(Box::Edit2, kNotApplicableText);
    return outcome;
  }
  const std::string shownX = FormatReal(RoundForDisplay(outcome.X), mark);
  boxes.SetText(Box::Edit2, shownX);
  boxes.SetText(Box::Edit3, FormatInt(outcome.Cycles));
  return outcome;
}

}  // namespace zerocorda
