#include "ui/qt_text_boxes.h"

#include <QLineEdit>
#include <QWidget>
#include <cassert>

namespace zerocorda {

QtTextBoxes::QtTextBoxes(const QWidget& form) {
  for (size_t i = 0; i < kAllBoxes.size(); ++i) {
    const std::string_view name = BoxName(kAllBoxes[i]);
    edits_[i] = form.findChild<QLineEdit*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    assert(edits_[i] != nullptr);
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
