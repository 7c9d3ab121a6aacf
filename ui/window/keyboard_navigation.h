#pragma once
// The keys of a push button in the window: Right and Down move the focus to the next tab stop,
// Left and Up to the previous one (wrapping as Tab does); Return and Enter click the button.
// Buttons have no default or cancel role, so Enter in an edit box and Escape click nothing.
class QAbstractButton;

namespace zerocorda {

void InstallButtonKeys(QAbstractButton& button);

}  // namespace zerocorda
