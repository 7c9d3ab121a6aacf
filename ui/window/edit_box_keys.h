#pragma once
// The arrow keys of a single-line edit box: Up moves the caret as Left does and Down as Right
// does, with the same modifiers (Shift extends the selection, Ctrl moves by words). The box
// keeps the key, so it never reaches the form around the box.
class QLineEdit;

namespace zerocorda {

void InstallEditBoxKeys(QLineEdit& edit);

}  // namespace zerocorda
