#pragma once
// The form scrolls through its scroll bars (and to bring a control that gets the focus into
// view), never by a key: a key press that no control took (PageUp in an edit box, PageDown on a
// button, ...) ends at the scroll area instead of scrolling it.
class QAbstractScrollArea;

namespace zerocorda {

void KeepKeysFromScrolling(QAbstractScrollArea& area);

}  // namespace zerocorda
