#include "ui/window/outer_frame.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>

namespace zerocorda {

namespace {

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

void Fit(QWidget& window, const QRect& outer, const QMargins& margins) {
  window.resize(outer.width() - margins.left() - margins.right(),
                outer.height() - margins.top() - margins.bottom());
  window.move(outer.topLeft());  // a window's position is that of its frame
}

// Waits for the window manager's frame and fits the window to it once; then it is gone.
class FirstFrameFitter : public QObject {
 public:
  FirstFrameFitter(QWidget& window, const QRect& outer) : QObject(&window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) noexcept override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        Check(*static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Check(QWidget& window) {
    if (done_) return;
    // Maximised, full screen or minimised before the frame arrived (a window manager's rule):
    // the window manager has taken the geometry over already.
    if (window.windowState() != Qt::WindowNoState) return Finish();
    const QMargins margins = FrameMargins(window);
    if (margins.isNull()) return;  // no frame (yet): the placement at creation stands
    Fit(window, outer_, margins);
    Finish();
  }
  void Finish() {
    done_ = true;
    deleteLater();
  }

  QRect outer_;
  bool done_ = false;
};

}  // namespace

void PlaceOuterFrameOnce(QWidget& window, const QRect& outer) {
  Fit(window, outer, FrameMargins(window));
  window.installEventFilter(new FirstFrameFitter(window, outer));
}

}  // namespace zerocorda
