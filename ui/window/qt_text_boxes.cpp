#include "ui/window/qt_text_boxes.h"

#include <QLineEdit>
#include <QWidget>
#include <cassert>

namespace zerocorda {

QtTextBoxes::QtTextBoxes(const QWidget& form) {
  for (const BoxInfo& info : kBoxTable) {
    QLineEdit*& edit = edits_[static_cast<size_t>(info.box)];
    edit = form.findChild<QLineEdit*>(QString::fromLatin1(
        info.controlName.data(), static_cast<qsizetype>(info.controlName.size())));
    assert(edit != nullptr);
  }
}

QLineEdit& QtTextBoxes::Edit(Box box) const {
  return *edits_[static_cast<size_t>(box)];
}

std::string QtTextBoxes::Text(Box box) const {
  return Edit(box).text().toStdString();
}

void QtTextBoxes::SetText(Box box, const std::string& text) {
  const QString newText = QString::fromStdString(text);
  QLineEdit& edit = Edit(box);
  // QLineEdit::setText would move the caret and drop the undo history even for an equal text.
  if (edit.text() != newText) edit.setText(newText);
}

}  // namespace zerocorda
