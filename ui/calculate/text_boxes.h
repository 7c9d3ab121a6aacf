#pragma once
// The edit boxes that the Calculate command reads and writes, seen only as texts. The window and
// the command-line companion each provide them; box_table.h says which box is which.
#include <string>

#include "ui/calculate/box_table.h"

namespace zerocorda {

class TextBoxes {
 public:
  virtual ~TextBoxes() = default;
  // The box's current text, possibly empty.
  virtual std::string Text(Box box) const = 0;
  // Replaces the box's text; the new text shows from then on, whatever happens afterwards.
  // Replacing a text by an equal one changes nothing.
  virtual void SetText(Box box, const std::string& text) = 0;
};

}  // namespace zerocorda
