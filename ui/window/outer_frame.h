#pragma once
// Places a top-level window by its outer frame (title bar and borders included), once. The window
// system's frame margins are known only after the window is shown: the window is placed with
// none at creation and, if a window manager frames it, sized once more when its frame is first
// known, so that the frame has the given rectangle. From then on the window manager and the user
// own its geometry: maximising (which changes the frame's margins), restoring, moving and
// resizing are never undone.
class QRect;
class QWidget;

namespace zerocorda {

void PlaceOuterFrameOnce(QWidget& window, const QRect& outer);

}  // namespace zerocorda
