#pragma once
// The window's edit boxes as the Calculate command sees them: texts of UTF-8 bytes.
#include <array>

#include "ui/calculate/text_boxes.h"

class QLineEdit;
class QWidget;

namespace zerocorda {

class QtTextBoxes : public TextBoxes {
 public:
  // Finds the eleven boxes among the children of `form` by their names ("Edit12", ...); every
  // one must be there.
  explicit QtTextBoxes(const QWidget& form);

  std::string Text(Box box) const override;
  void SetText(Box box, const std::string& text) override;

 private:
  QLineEdit& Edit(Box box) const;
  std::array<QLineEdit*, kBoxTable.size()> edits_{};
};

}  // namespace zerocorda
