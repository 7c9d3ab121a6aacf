#pragma once
// Places a top-level window by its outer frame (title bar and borders included). The window
// system's frame margins are known only once the window is shown, and may arrive later still;
// whenever they change, the client area is resized so that the frame keeps the given rectangle.
class QRect;
class QWidget;

namespace zerocorda {

void KeepOuterFrame(QWidget& window, const QRect& outer);

}  // namespace zerocorda
