#pragma once
// The edit boxes that the Calculate command reads and writes, seen only as texts. The Qt window
// and the command-line companion each provide one.
#include <array>
#include <string>
#include <string_view>

namespace zerocorda {

enum class Box { Edit12, Edit1, Edit5, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit2, Edit3 };

inline constexpr std::array<Box, 11> kAllBoxes = {Box::Edit12, Box::Edit1, Box::Edit5, Box::Edit4,
                                                  Box::Edit7,  Box::Edit8, Box::Edit9, Box::Edit10,
                                                  Box::Edit11, Box::Edit2, Box::Edit3};

// The control's name, e.g. "Edit12".
std::string_view BoxName(Box box);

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
